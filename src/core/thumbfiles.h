#pragma once
// Writing thumbnails to files: output names, JPEG encoding and writes that
// never replace a file unasked and never write through a symbolic link.
// Shared by the window's export and the extraction of a folder's thumbnails.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

namespace ThumbFiles {

// The name body of an image followed by ".jpg": IMG_0001.JPG gives
// IMG_0001.jpg, a.b.jpg gives a.b.jpg, README gives README.jpg.
QString exportName(const QString& fname);

// Output names for one batch, in the order of fnames. Where two images
// would give the same name (a.jpg and a.jpeg), the later one gets a name of
// its own ("a (2).jpg") that no other image of the batch would give.
QStringList batchNames(const QStringList& fnames);

// JPEG at quality 100; empty when the picture cannot be encoded.
QByteArray encodeJpeg(const QImage& picture);

enum class WriteResult { Written, Exists, Failed };

// Creates the file; Exists when anything, a link included, has that name.
// A partly written file is removed.
WriteResult writeNew(const QString& path, const QByteArray& data);

// Replaces an existing regular file atomically; refuses links and anything
// that is not a regular file.
bool replaceExisting(const QString& path, const QByteArray& data);

// True when both names lead to the same existing file.
bool sameFile(const QString& a, const QString& b);

} // namespace ThumbFiles
