#include "browser/folderlisting.h"

#include "browser/folderrow.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <algorithm>

namespace FolderListing {
namespace {

// Linux marks hidden entries by a leading dot only.
bool isVisibleFolder(const QFileInfo& info)
{
    return info.exists() && info.isDir() && !info.isHidden();
}

bool listable(const QFileInfo& target)
{
    if (!target.exists() || target.fileName().startsWith(QLatin1Char('.')))
        return false;
    if (!isVisibleFolder(target))
        return false;
    if (target.suffix().compare(QLatin1String("app"), Qt::CaseInsensitive) == 0
        && target.fileName().contains(QLatin1Char('.')))
        return false;
    return FolderRow::mayShow(target.fileName());
}

} // namespace

QList<ListedFolder> subfolders(const QString& folder)
{
    QList<ListedFolder> rows;
    const QDir dir(folder);
    if (folder.isEmpty() || !dir.exists())
        return rows;
    const QFileInfoList entries =
        dir.entryInfoList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        const QFileInfo target = entry.isSymLink() ? QFileInfo(entry.canonicalFilePath()) : entry;
        if (entry.isSymLink() && entry.canonicalFilePath().isEmpty())
            continue;
        if (!listable(target))
            continue;
        ListedFolder row;
        row.name = target.fileName();
        row.path = target.absoluteFilePath();
        row.isLink = entry.isSymLink();
        row.hasSubfolder = hasVisibleSubfolder(row.path);
        rows.append(row);
    }
    std::stable_sort(rows.begin(), rows.end(), [](const ListedFolder& a, const ListedFolder& b) {
        return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
    });
    return rows;
}

bool hasVisibleSubfolder(const QString& folder)
{
    if (folder.isEmpty())
        return false;
    QDirIterator it(folder, QDir::Dirs | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        if (isVisibleFolder(it.fileInfo()))
            return true;
    }
    return false;
}

} // namespace FolderListing
