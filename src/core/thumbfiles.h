#pragma once
// Writing thumbnails to files: output names, JPEG encoding and writes that
// never replace a file unasked and never write through a symbolic link.
// Shared by the window's export and the extraction of a folder's thumbnails.

#include "platform/entrynames.h"

#include <QByteArray>
#include <QSet>
#include <QImage>
#include <QString>
#include <QStringList>

#include <optional>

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

// Replaces an existing regular file whole, or leaves it as it was (a full
// disk); refuses links and anything that is not a regular file.
bool replaceExisting(const QString& path, const QByteArray& data);

// True when both names lead to the same existing file, by whatever spelling
// the file system matches (a camera card ignores the case of names).
bool sameFile(const QString& a, const QString& b);

// The pictures a write must never replace, recognised by whatever spelling
// reaches them. One object serves one run of writes: their own entries are
// looked up on the first question, and every folder is listed once for the
// run (see Platform::EntryNames), so the run tells it what it writes.
class Originals {
public:
    explicit Originals(QStringList paths) : paths_(std::move(paths)) {}
    bool contains(const QString& target) const;
    // The name under which its folder lists the existing entry target names:
    // what a question about replacing it shows.
    QString listedName(const QString& target) const { return names_.listedName(target); }
    // The run created target, or replaced it.
    void created(const QString& target) { names_.created(target); }
    void replaced(const QString& target) { names_.changed(target); }

private:
    QStringList paths_;
    mutable Platform::EntryNames names_;
    mutable std::optional<QSet<QString>> reached_;
};

} // namespace ThumbFiles
