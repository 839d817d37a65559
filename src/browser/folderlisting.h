#pragma once
// Reading folders for the tree: which subfolders a folder lists, in name
// order, and whether a folder has a subfolder at all (its disclosure arrow).

#include <QList>
#include <QString>

struct ListedFolder {
    QString name;          // the shown name (a link's target name)
    QString path;          // native path, links resolved
    bool hasSubfolder = false;
    bool isLink = false;   // the entry itself is a symbolic link
};

namespace FolderListing {

// The subfolders of a folder that the tree lists: links resolved, no dot
// names, no hidden or missing entries, no ".app" packages, none of the
// names FolderRow::mayShow refuses; sorted by name without regard to case.
// Nothing once the process is ending.
QList<ListedFolder> subfolders(const QString& folder);

// True when the folder holds a visible folder (links followed); names are
// not tested. Stops at the first one.
bool hasVisibleSubfolder(const QString& folder);

} // namespace FolderListing
