/*
 * Cleans stored texts for table cells, formats copy lines, and assembles the four pages by handing
 * the reader's dictionaries to the page builders, with each caption taken in order from
 * kPageNames.
 */
#include "exif/exiftabs.h"

#include "exif/exifgps.h"

namespace ExifTabs {

namespace {

bool isInvisible(QChar c)
{
    const QChar::Category cat = c.category();
    // Control characters such as NUL and format characters such as zero-width marks are dropped.
    return cat == QChar::Other_Control || cat == QChar::Other_Format;
}

} // namespace

QString cellText(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n' || c == u'\t') {
            // A CR LF pair becomes one blank, not two, by skipping the LF.
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            out += u' ';
        } else if (!isInvisible(c)) {
            out += c;
        }
    }
    return out;
}

QString copyLine(const Row& row)
{
    return row.label + u':' + row.value + u'\n';
}

std::array<Page, 4> pagesOf(const exifGPS& reader)
{
    return {{
        {kPageNames[0].toString(), SelFileExif21(reader.IFD0, reader.IFDe, reader.IFDg)},
        {kPageNames[1].toString(), SelFileExif22(reader.IFD0)},
        {kPageNames[2].toString(), SelFileExif23(reader.IFDe)},
        {kPageNames[3].toString(), SelFileExif24(reader.IFDg, reader.IFDg_Max)},
    }};
}

} // namespace ExifTabs
