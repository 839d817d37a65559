/*
 * Paints the thumbnail grid. Each cell in the visible band gets its picture (or "No Thumbnail"), a
 * badge if its path is listed, a one-pixel box and its file-name label. Selection frames follow in
 * a second pass. Drawing uses content coordinates shifted up by the scroll offset.
 */
#include "browser/gridpainter.h"

#include "browser/gridlabel.h"
#include "browser/itempicture.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace GridPainter {

namespace {

// Room above and below a cell that frames and labels may draw into.
constexpr int kAbove = 2;
// Below the cell: the 2-pixel gap, the kFontSize + 5 label row and 8 more pixels, so 2 + 12 + 5 +
// 8 = 27.
constexpr int kBelow = 2 + GridLabel::kFontSize + 5 + 8;

void drawBox(QPainter& p, const ItemRecord& item)
{
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    // The rectangle is w - 1 by h - 1 because a one-pixel pen also covers the right and bottom
    // edge pixels, which keeps the box within w x h.
    p.drawRect(QRect(item.x, item.y, item.w - 1, item.h - 1));
}

void drawLabel(QPainter& p, ItemRecord& item, const GridStyle& style)
{
    const QString label = GridLabel::labelText(item.fname, style.showExtension);
    p.setFont(style.font);
    p.setPen(Qt::black);
    const int tw = static_cast<int>(QFontMetricsF(style.font).horizontalAdvance(label));
    const GridLabel::Placement at = GridLabel::place(tw, item.x, item.y, item.w, item.h);
    if (!at.compact) {
        p.drawText(QPointF(at.textX, at.baseline), label);
        return;
    }
    p.save();
    // The whole box is cleared first. The text is then clipped short of clipRight so it stops
    // before the dots, and the tail is cleared again for "...".
    p.setClipRect(at.box);
    p.fillRect(at.box, style.background);
    p.setClipRect(QRect(at.box.left(), at.box.top(), at.clipRight - at.box.left(), at.box.height()));
    p.drawText(QPointF(at.textX, at.baseline), label);
    const QRect tail(at.clipRight, at.box.top(), at.box.right() + 1 - at.clipRight, at.box.height());
    p.setClipRect(tail);
    p.fillRect(tail, style.background);
    p.drawText(QPointF(at.dotsX, at.baseline), QStringLiteral("..."));
    p.restore();
    // Records on the item that its label was shortened.
    item.compact = true;
}

} // namespace

QFont labelFont()
{
    QFont f = QApplication::font();
    f.setPixelSize(GridLabel::kFontSize);
    return f;
}

bool reaches(const ItemRecord& item, int top, int bottom)
{
    // A cell counts as visible when its area, widened by the frame above and the label below,
    // overlaps the band from top to bottom.
    return item.y - kAbove < bottom && item.y + item.h + kBelow > top;
}

void paintItem(QPainter& p, ItemRecord& item, const GridStyle& style, bool listed)
{
    paintItem(p, item, style, listed, ItemPicture::render(item));
}

void paintItem(QPainter& p, ItemRecord& item, const GridStyle& style, bool listed,
               const QImage& picture)
{
    if (!picture.isNull()) {
        p.drawImage(QPoint(item.x, item.y), picture);
        if (listed && !style.badge.isNull())
            p.drawImage(QPoint(item.x + item.w - 21, item.y + item.h - 21), style.badge);
    } else {
        p.setPen(Qt::black);
        p.setFont(style.font);
        p.drawText(QPointF(item.x + 8, item.y + item.h / 2.0), QStringLiteral("No Thumbnail"));
    }
    drawBox(p, item);
    drawLabel(p, item, style);
}

void paintFrame(QPainter& p, const ItemRecord& item, const QColor& colour)
{
    // The 2-pixel frame lies just outside the cell, from x - 2 to x + w + 2, so it leaves the
    // picture and its box uncovered.
    const int l = item.x - 2;
    const int t = item.y - 2;
    const int w = item.w + 4;
    const int h = item.h + 4;
    p.fillRect(QRect(l, t, w, 2), colour);
    p.fillRect(QRect(l, t + h - 2, w, 2), colour);
    p.fillRect(QRect(l, t, 2, h), colour);
    p.fillRect(QRect(l + w - 2, t, 2, h), colour);
}

void paint(QPainter& p, ItemList& items, const GridStyle& style, const QSet<QString>& listed,
           int scrY, int viewHeight, const PictureOf& pictureOf)
{
    const int top = scrY;
    const int bottom = scrY + viewHeight;
    p.save();
    p.translate(0, -scrY);
    for (size_t i = 0; i < items.size(); ++i) {
        ItemRecord& item = items[i];
        if (!reaches(item, top, bottom))
            continue;
        const bool isListed = listed.contains(item.path);
        if (pictureOf)
            paintItem(p, item, style, isListed, pictureOf(static_cast<int>(i)));
        else
            paintItem(p, item, style, isListed);
    }
    // Frames are drawn after all cells, so no cell painted later can cover them.
    for (const ItemRecord& item : items) {
        if (item.selected && reaches(item, top, bottom))
            paintFrame(p, item, style.selection);
    }
    p.restore();
}

} // namespace GridPainter
