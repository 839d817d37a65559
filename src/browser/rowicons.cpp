#include "browser/rowicons.h"

#include "platform/themeicons.h"

#include <QPainter>

// Resources of a static library are linked in only when asked for by name.
static void initRowIconResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(rowicons);
        return true;
    }();
    (void)done;
}

namespace RowIcons {
namespace {

} // namespace

QImage linkBadge()
{
    initRowIconResources();
    // Our own: a theme's link emblem fills its whole square and would hide
    // the folder under it.
    return QImage(QStringLiteral(":/rows/linkbadge16.png"));
}

QIcon fallbackFolder()
{
    initRowIconResources();
    return QIcon(QStringLiteral(":/rows/folder16.png"));
}

QIcon fallbackVolume()
{
    initRowIconResources();
    return QIcon(QStringLiteral(":/rows/volume16.png"));
}

QPixmap render(const QIcon& icon, bool withBadge)
{
    QPixmap picture(kSize, kSize);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    const QRect all(0, 0, kSize, kSize);
    if (!icon.isNull())
        icon.paint(&p, all);
    // The badge covers the whole picture; its own transparency decides
    // where it shows.
    if (withBadge)
        p.drawImage(all, linkBadge());
    return picture;
}

QPixmap folderPicture(const QString& path, bool isLink)
{
    const QIcon themed = Platform::folderIcon(path);
    return render(themed.isNull() ? fallbackFolder() : themed, isLink);
}

QPixmap volumePicture(const QString& mountPoint)
{
    const QIcon themed = Platform::volumeIcon(mountPoint);
    return render(themed.isNull() ? fallbackVolume() : themed, false);
}

} // namespace RowIcons
