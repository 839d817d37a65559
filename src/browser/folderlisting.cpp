/*
 * Lists a folder's visible subfolders as rows for the folder tree, showing each link as its
 * target, and tells whether a folder has any visible subfolder. subfolders passes each entry
 * through listable, asks hasVisibleSubfolder for every row, then sorts the rows. Both loops check
 * the process-ending flag between entries.
 */
#include "browser/folderlisting.h"

#include "browser/folderrow.h"
#include "platform/loosethreads.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <algorithm>

namespace FolderListing {
namespace {

// Linux marks hidden entries by a leading dot only.
bool isVisibleFolder(const QFileInfo& info)
{
    // On Linux isHidden follows the leading dot of the name.
    return info.exists() && info.isDir() && !info.isHidden();
}

bool listable(const QFileInfo& target)
{
    // The target's own name is tested, so a link to a dotted folder is dropped even when the
    // link's name is not dotted.
    if (!target.exists() || target.fileName().startsWith(QLatin1Char('.')))
        return false;
    if (!isVisibleFolder(target))
        return false;
    // A folder named like "Photos.app" is not listed.
    if (target.suffix().compare(QLatin1String("app"), Qt::CaseInsensitive) == 0
        && target.fileName().contains(QLatin1Char('.')))
        return false;
    return FolderRow::mayShow(target.fileName());
}

} // namespace

QList<ListedFolder> subfolders(const QString& folder)
{
    QList<ListedFolder> rows;
    if (folder.isEmpty() || !QDir(folder).exists())
        return rows;
    // A desktop of many thousand folders takes seconds: the end of the
    // process is heard between two of them.
    const std::atomic<bool>& ending = Platform::LooseThreads::ending();
    QDirIterator it(folder, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        // Once the process is ending, an empty list is returned rather than a partial one.
        if (ending.load())
            return {};
        it.next();
        const QFileInfo entry = it.fileInfo();
        const QFileInfo target = entry.isSymLink() ? QFileInfo(entry.canonicalFilePath()) : entry;
        // A broken link has no canonical path and is skipped.
        if (entry.isSymLink() && entry.canonicalFilePath().isEmpty())
            continue;
        if (!listable(target))
            continue;
        ListedFolder row;
        row.name = target.fileName();
        row.path = target.absoluteFilePath();
        row.isLink = entry.isSymLink();
        // This reads each row's folder once more, so a listing costs one extra directory read per
        // subfolder.
        row.hasSubfolder = hasVisibleSubfolder(row.path);
        rows.append(row);
    }
    // Names differing only in case keep one fixed order.
    std::sort(rows.begin(), rows.end(), [](const ListedFolder& a, const ListedFolder& b) {
        const int c = a.name.compare(b.name, Qt::CaseInsensitive);
        // Ties are broken by code units: "Raw" and "raw" compare equal ignoring case, then "Raw"
        // sorts first.
        return c != 0 ? c < 0 : a.name < b.name;
    });
    return rows;
}

bool hasVisibleSubfolder(const QString& folder)
{
    if (folder.isEmpty())
        return false;
    const std::atomic<bool>& ending = Platform::LooseThreads::ending();
    QDirIterator it(folder, QDir::Dirs | QDir::NoDotAndDotDot);
    // QDir::Dirs without QDir::Hidden already leaves out dotted entries. When the process is
    // ending, the loop gives up and answers false.
    while (it.hasNext() && !ending.load()) {
        it.next();
        if (isVisibleFolder(it.fileInfo()))
            return true;
    }
    return false;
}

} // namespace FolderListing
