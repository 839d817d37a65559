#pragma once
// Icons of the desktop's icon theme for folders and volumes. A null icon
// means the theme has none; callers then use pictures of their own.

#include <QIcon>
#include <QString>

namespace Platform {

// The theme's icon for a folder: the special user folders get theirs.
QIcon folderIcon(const QString& path);

// The theme's icon for a volume by where it is mounted.
QIcon volumeIcon(const QString& mountPoint);

// The icon name that folderIcon() and volumeIcon() look up, for tests.
QString folderIconName(const QString& path);
QString volumeIconName(const QString& mountPoint);

} // namespace Platform
