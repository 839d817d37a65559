/*
 * Decides whether a folder name may appear in the tree by matching it, without regard to case,
 * against a fixed list of names that are refused.
 */
#include "browser/folderrow.h"

#include <QStringList>

namespace FolderRow {

bool mayShow(const QString& name)
{
    static const QStringList hidden{
        QStringLiteral("Desktop Folder"), QStringLiteral("Trash"), QStringLiteral("automount"),
        QStringLiteral("Network"), QStringLiteral("var"), QStringLiteral("etc"),
        QStringLiteral("tmp"),
    };
    return !hidden.contains(name, Qt::CaseInsensitive);
}

} // namespace FolderRow
