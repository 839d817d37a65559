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

QIcon badge()
{
    initRowIconResources();
    const QIcon themed = Platform::linkEmblem();
    return themed.isNull() ? QIcon(QStringLiteral(":/rows/linkbadge16.png")) : themed;
}

} // namespace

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
    if (withBadge) {
        // The badge takes the lower-left quarter so the folder stays readable.
        badge().paint(&p, QRect(0, kSize / 2, kSize / 2, kSize / 2));
    }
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
