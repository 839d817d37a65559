/*
 * Keeps one table of twelve file types, filled by _Initialize or, failing that, on the first
 * lookup, and hands out references to its rows by fixed position. Each named accessor passes one
 * Row value, and row() indexes the table with it, so the Row order must stay the same as the order
 * of the list in _Initialize. FileType builds its dialog filter from the extension list, which
 * drops the dots.
 */
#include "core/filetypes.h"

namespace {

enum Row {
    RowSpecialAny, RowImageJpeg, RowImageTiff, RowImagePict, RowImageGif, RowImagePng,
    RowPrefFile, RowSpecialFolder, RowImageJpegX, RowImageTiffX, RowImageJpeg9, RowImageTiff9,
};

QList<FileType> gAllFileTypes;

FileType makeType(const char* name, const char* extensions, const char* type, const char* creator)
{
    FileType t;
    t.name = QString::fromLatin1(name);
    t.extensions = QString::fromLatin1(extensions);
    t.macType = QString::fromLatin1(type);
    t.macCreator = QString::fromLatin1(creator);
    return t;
}

const FileType& row(Row r)
{
    // Fills the table on first use if start-up has not; the returned reference stays valid until
    // _Initialize reassigns the list.
    if (gAllFileTypes.isEmpty())
        FileTypes::_Initialize();
    return gAllFileTypes.at(r);
}

} // namespace

QStringList FileType::extensionList() const
{
    QStringList out;
    // Empty parts are skipped and a leading dot dropped: ".jpe;.jpeg;.jpg" gives jpe, jpeg and
    // jpg, and "" gives an empty list.
    const QStringList parts = extensions.split(u';', Qt::SkipEmptyParts);
    for (const QString& part : parts)
        out.append(part.startsWith(u'.') ? part.mid(1) : part);
    return out;
}

QString FileType::dialogFilter() const
{
    const QStringList exts = extensionList();
    // A type without extensions, such as special/folder, matches any name: "special/folder (*)".
    if (exts.isEmpty())
        return name + QStringLiteral(" (*)");
    QStringList globs;
    for (const QString& e : exts)
        globs.append(QStringLiteral("*.") + e);
    return name + QStringLiteral(" (") + globs.join(u' ') + u')';
}

namespace FileTypes {

void _Initialize()
{
    // Assignment replaces the whole list, so a second call rebuilds the twelve rows rather than
    // adding to them; mimeType, conformsTo and imported keep their defaults.
    gAllFileTypes = {
        makeType("special/any", "", "????", "????"),
        makeType("image/jpeg", ".jpe;.jpeg;.jpg", "JPEG", "????"),
        makeType("image/tiff", ".jfx;.tif;.tiff", "TIFF", "????"),
        makeType("image/pict", ".pict;.pic;.pct", "PICT", "????"),
        makeType("image/gif", ".gif", "GIFf", "????"),
        makeType("image/png", ".png", "PNGf", "????"),
        makeType("prefFile", "", "pref", "KvMn"),
        makeType("special/folder", "", "fold", "MACS"),
        makeType("image/jpeg/X", ".jfif;.jpe;.jpeg;.jpg", "JPEG", "prvw"),
        makeType("image/tiff/X", ".jfx;.tif;.tiff", "TIFF", "prvw"),
        makeType("image/jpeg/9", ".jfif;.jpe;.jpeg;.jpg", "JPEG", "ogle"),
        makeType("image/tiff/9", ".jfx;.tif;.tiff", "TIFF", "ogle"),
    };
}

const FileType& SpecialAny() { return row(RowSpecialAny); }
const FileType& ImageJpeg() { return row(RowImageJpeg); }
const FileType& ImageTiff() { return row(RowImageTiff); }
const FileType& ImagePict() { return row(RowImagePict); }
const FileType& ImageGif() { return row(RowImageGif); }
const FileType& ImagePng() { return row(RowImagePng); }
const FileType& PrefFile() { return row(RowPrefFile); }
const FileType& SpecialFolder() { return row(RowSpecialFolder); }
const FileType& ImageJpegX() { return row(RowImageJpegX); }
const FileType& ImageTiffX() { return row(RowImageTiffX); }
const FileType& ImageJpeg9() { return row(RowImageJpeg9); }
const FileType& ImageTiff9() { return row(RowImageTiff9); }

const QList<FileType>& pAllFileTypes()
{
    if (gAllFileTypes.isEmpty())
        _Initialize();
    return gAllFileTypes;
}

} // namespace FileTypes
