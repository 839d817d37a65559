#pragma once
// Which directory entry a path reaches. Linux file systems match names
// exactly, but a FAT or exFAT camera card matches them whatever their case,
// and exfat-fuse gives every spelling an inode number of its own: there only
// the name under which the folder lists the entry tells which file it is.

#include <QHash>
#include <QSet>
#include <QString>

namespace Platform {

class EntryNames {
public:
    // The path of the existing entry that path reaches, links resolved and
    // every name spelt as its folder lists it; empty when nothing is there.
    // Folder listings are kept for later calls on the same object.
    QString reachedPath(const QString& path);

private:
    QString listedName(const QString& folder, const QString& name);

    QHash<QString, QSet<QString>> listings_;
};

// True when both paths reach the same existing entry, by whatever spelling.
bool sameEntry(const QString& a, const QString& b);

} // namespace Platform
