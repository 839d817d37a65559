/*
 * Gives Linux answers to operating-system queries: empty type and creator codes, and no bundle
 * identifiers. It also marks a menu item as on by checking it, optionally with a drawn diamond
 * icon.
 */
#include "platform/bridges.h"

#include <QAction>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>

namespace Platform {

QString gGetType(const QString&)
{
    return {};
}

QString gGetCreator(const QString&)
{
    return {};
}

bool gChkBundleIdentifier(const QString&, const QString&)
{
    return false;
}

namespace {
QIcon diamondIcon()
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    // The diamond's corners lie at the midpoints of the sides of a 10-pixel square centred in the
    // 16-pixel picture.
    p.drawPolygon(QPolygonF({QPointF(8, 3), QPointF(13, 8), QPointF(8, 13), QPointF(3, 8)}));
    return QIcon(pm);
}
} // namespace

void gSetMenuOnStateImage(QAction* item, bool diamond)
{
    if (!item)
        return;
    item->setCheckable(true);
    // The item is checked either way; diamond only chooses between the diamond icon and an empty
    // icon.
    item->setChecked(true);
    item->setIcon(diamond ? diamondIcon() : QIcon());
}

} // namespace Platform
