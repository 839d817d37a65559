#pragma once
// The 16-pixel pictures of the tree rows: the icon theme's folder or volume
// icon, our own pictures when the theme has none, and a link badge over the
// icon of a folder reached through a symbolic link.

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

namespace RowIcons {

inline constexpr int kSize = 16;

QPixmap folderPicture(const QString& path, bool isLink);
QPixmap volumePicture(const QString& mountPoint);

// Renders an icon, and the link badge when asked, into a transparent
// 16 by 16 picture; a null icon leaves it transparent.
QPixmap render(const QIcon& icon, bool withBadge);

// The link badge: transparent but for its mark, sized like a row picture.
QImage linkBadge();

// Our own pictures, used when the theme has none.
QIcon fallbackFolder();
QIcon fallbackVolume();

} // namespace RowIcons
