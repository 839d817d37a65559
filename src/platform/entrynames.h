#pragma once
// Which directory entry a path reaches. Linux file systems match names
// exactly, but a FAT or exFAT camera card matches them whatever their case,
// and exfat-fuse gives every spelling an inode number of its own: there only
// the name under which the folder lists the entry tells which file it is.

#include <QHash>
#include <QSet>
#include <QString>

namespace Platform {

// One object serves one run of look-ups: each folder is listed on the first
// look-up in it and the listing kept, so that a run over thousands of files
// lists a folder once; files the run creates are added to the kept listing.
class EntryNames {
public:
    // The path of the existing entry that path reaches, links resolved and
    // every name spelt as its folder lists it; empty when nothing is there.
    QString reachedPath(const QString& path);

    // The name under which its folder lists the entry that path names (not
    // followed when it is a link); the name as given when the folder lists
    // no other spelling of it.
    QString listedName(const QString& path);

    // The caller created the file path: a kept listing of its folder takes
    // its name. No folder is listed for it.
    void created(const QString& path);

    // The caller changed the folder of path in a way not known here (a file
    // replaced, perhaps under a new spelling): it is listed again when next
    // looked up.
    void changed(const QString& path);

private:
    struct Listing {
        QSet<QString> names;
        // Case-folded name -> the one entry that folds to it; empty when
        // several do, as on a disk that tells B.jpg from B.JPG.
        QHash<QString, QString> folded;
        void add(const QString& name);
        QString spelling(const QString& name) const;
    };

    // The listed form of an existing canonical folder; with list false only
    // kept listings are used, and the answer is empty where one is missing.
    QString reachedFolder(const QString& canonical, bool list);
    const Listing* listing(const QString& folder, bool list);
    // The listed form of the folder of path, found through kept listings
    // alone; empty when one is missing.
    QString keptFolderOf(const QString& path);

    QHash<QString, Listing> listings_;
};

// True when both paths reach the same existing entry, by whatever spelling.
bool sameEntry(const QString& a, const QString& b);

} // namespace Platform
