#pragma once
// The four pages of the Exif information window as rows, built from the
// reader's result dictionaries without any widget, so the window, the
// command-line dump and the tests show the same rows.
//
// Every page has a fixed table: its row k is always row k, whatever the file
// holds. A row's label is the tag or item name with one trailing blank; its
// value is written, and bold, only when every key it reads is present, and is
// otherwise empty and plain. Keys are tested before they are read, so a
// missing part never fails; a quotient without a number shows the fixed text
// of numberformat.h.

#include "exif/exifdict.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <array>

class exifGPS;

namespace ExifTabs {

struct Row {
    QString label;
    QString value;
    bool bold = false;
};
using Rows = QList<Row>;

struct Page {
    QString name;   // the tab's caption
    Rows rows;
};

// The captions, in page order.
inline constexpr std::array<QStringView, 4> kPageNames{
    u"Exif 概要", u"TIFF 詳細", u"Exif IFD 詳細", u"GPS IFD 詳細",
};

// Summary: twenty-two rows from IFD0, IFDe and IFDg.
Rows SelFileExif21(const ExifDict& ifd0, const ExifDict& ifde, const ExifDict& ifdg);
// Main-image directory: thirty rows.
Rows SelFileExif22(const ExifDict& ifd0);
// Exif sub-directory: sixty-one rows.
Rows SelFileExif23(const ExifDict& ifde);
// GPS directory: twenty-seven rows, or a two-row notice when the file has no
// GPS directory (ifdgMax 0).
Rows SelFileExif24(const ExifDict& ifdg, qint64 ifdgMax);

// The four pages of a reader after GetExif.
std::array<Page, 4> pagesOf(const exifGPS& reader);

// A stored text as a cell shows and copies it: NUL and other invisible
// control and format characters dropped, each line break (CR, LF, CR LF)
// and TAB one blank, so a multi-line comment keeps its lines apart.
QString cellText(QStringView text);

// One line of the copy text: label, ":", value, "\n".
QString copyLine(const Row& row);

} // namespace ExifTabs
