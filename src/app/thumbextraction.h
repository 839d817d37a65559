#pragma once
// Extraction of the embedded thumbnails of a folder's pictures into another
// folder the user chooses, as JPEG files named after the pictures. Used for
// folders opened with the application; the originals are never written.

#include <QImage>
#include <QList>
#include <QString>
#include <functional>

class PictureTypeMatcher;
class QWidget;

struct ExtractedThumb {
    QString fname;
    QString path;
    bool ifd1 = false;   // an embedded thumbnail was found
    QImage pict;         // present when ifd1
};

struct ExtractionResult {
    bool asked = false;   // the destination was asked for
    int written = 0;
    int skipped = 0;      // kept as it was: not replaced, a link, or an original
    int originals = 0;    // of those skipped: the name is one of the pictures
    int failed = 0;
};

class ThumbExtraction {
public:
    // The destination folder; empty when the user cancelled.
    using FolderChooser = std::function<QString()>;

    // The folder's own picture files in name order; each with its thumbnail,
    // turned by its orientation when asked.
    static QList<ExtractedThumb> collect(const QString& folder, const PictureTypeMatcher& matcher,
                                         bool orientation);

    // Writes every found thumbnail into dest. An existing file is replaced
    // only when the user agrees, and never when it is one of the pictures or
    // a link. Thumbnails not written because their name is a picture's, and
    // failures, are each reported once at the end.
    static ExtractionResult writeAll(const QList<ExtractedThumb>& records, const QString& dest,
                                     QWidget* parent);

    // Asks whether the existing file name is to be replaced; true to replace.
    static bool askReplace(QWidget* parent, const QString& name);

    // collect, then, when anything was found, ask for the destination and write.
    static ExtractionResult run(const QString& folder, const PictureTypeMatcher& matcher,
                                bool orientation, const FolderChooser& chooseFolder,
                                QWidget* parent);
};
