/*
 * Writes the Exif window's pages as text. It reads the file, then walks pagesOf(reader) page by
 * page and row by row. Only the path goes through readableText; labels and values are written
 * unchanged.
 */
#include "windowdump.h"

#include "textdump.h"

#include "exif/exifgps.h"
#include "exif/exiftabs.h"

QByteArray windowDump(const QString& path)
{
    exifGPS reader;
    reader.fitem = path;
    reader.GetExif();
    QString out = QStringLiteral("# ") + readableText(path) + u'\n';
    // A failed read stops after the header line, and no pages are written.
    if (!reader.ret)
        return (out + QStringLiteral("(no Exif data)\n")).toUtf8();
    for (const ExifTabs::Page& page : ExifTabs::pagesOf(reader)) {
        out += QStringLiteral("## ") + page.name + u'\n';
        for (const ExifTabs::Row& row : page.rows) {
            out += row.label + u'\t' + row.value;
            if (row.bold)
                out += QStringLiteral("\t*");
            out += u'\n';
        }
    }
    return out.toUtf8();
}
