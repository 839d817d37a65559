/*
 * Works out, in canvas pixels, where the paper preview draws the paper, the printable area and its
 * frame, the print-area box, the picture and the two arrows. Each rectangle comes from the same
 * two numbers, scale (pixels per point along the paper's long side) and the centring offset across
 * its short side. The printable area, the area box and the picture all start at corner(), so they
 * share one top-left point, and nudge() shifts the paper and that corner alike. Without a positive
 * paper width and height every rectangle is empty.
 */
#include "print/printpreview.h"

#include "print/printarea.h"

#include <algorithm>

namespace PrintPreview {

namespace {

using PrintPlacement::PageGeometry;

// A plain cast truncates toward zero, so -0.5 becomes 0 and 29.9 becomes 29; every pixel value
// below passes through here.
int trunc(double v)
{
    return static_cast<int>(v);
}

// Papers wider than 140 points sit one pixel further left (portrait) or up
// (landscape): the paper, the area and the frame all move together.
int nudge(const PageGeometry& page)
{
    return page.pageWidth > 140 ? 1 : 0;
}

// Offset of the paper's edge across its short side.
double centring(QSize canvas, const PageGeometry& page)
{
    // Example: canvas 200 wide, A4 portrait 595 x 842 points: 200 * (595 / 842) = 141.33, and (200
    // - 141.33) / 2 gives an offset of 29.33.
    if (isPortrait(page)) {
        const double w = canvas.width();
        return (w - w * (static_cast<double>(page.pageWidth) / page.pageHeight)) / 2.0;
    }
    const double h = canvas.height();
    return (h - h * (static_cast<double>(page.pageHeight) / page.pageWidth)) / 2.0;
}

// Top-left corner of the printable area.
QPoint corner(QSize canvas, const PageGeometry& page)
{
    // The offset is added before truncating. Example: canvas 200 x 283, A4 portrait with left and
    // top 18: s = 283 / 842 = 0.336, x = trunc(18 * 0.336 + 29.33) - 1 = 34, y = trunc(6.05) = 6.
    const double s = scale(canvas, page);
    const double o = centring(canvas, page);
    if (isPortrait(page))
        return {trunc(page.left * s + o) - nudge(page), trunc(page.top * s)};
    return {trunc(page.left * s), trunc(page.top * s + o) - nudge(page)};
}

// Guards every division by the paper's sides in scale and paperRect.
bool hasPaper(const PageGeometry& page)
{
    return page.pageWidth > 0 && page.pageHeight > 0;
}

} // namespace

bool isPortrait(const PageGeometry& page)
{
    return page.pageWidth < page.pageHeight;
}

// Only the long side sets the scale, so the short side always fits inside the canvas.
double scale(QSize canvas, const PageGeometry& page)
{
    if (!hasPaper(page))
        return 0;
    if (isPortrait(page))
        return static_cast<double>(canvas.height()) / page.pageHeight;
    return static_cast<double>(canvas.width()) / page.pageWidth;
}

QRect paperRect(QSize canvas, const PageGeometry& page)
{
    if (!hasPaper(page))
        return {};
    const int cw = canvas.width();
    const int ch = canvas.height();
    if (isPortrait(page)) {
        // With the example above, pw = trunc(141.33) = 141 and x = trunc(59 / 2.0) - 1 = 28,
        // giving 28, 0, 141 x 283.
        const int pw = trunc(cw * (static_cast<double>(page.pageWidth) / page.pageHeight));
        return {trunc((cw - pw) / 2.0) - nudge(page), 0, pw, ch};
    }
    const int ph = trunc(ch * (static_cast<double>(page.pageHeight) / page.pageWidth));
    return {0, trunc((ch - ph) / 2.0) - nudge(page), cw, ph};
}

QRect printableRect(QSize canvas, const PageGeometry& page)
{
    if (!hasPaper(page))
        return {};
    const double s = scale(canvas, page);
    // A margin pair larger than the paper would give a negative size; it is clamped to an empty
    // one.
    return {corner(canvas, page),
            QSize(std::max(0, trunc(page.printableWidth() * s)),
                  std::max(0, trunc(page.printableHeight() * s)))};
}

QRect frameRect(QSize canvas, const PageGeometry& page)
{
    QRect r = printableRect(canvas, page);
    // Only the empty rectangle from a missing paper is passed back as it is.
    if (r.isNull())
        return r;
    // The extra pixel is added only while the right or bottom edge still lies inside the canvas,
    // so the frame never runs past it.
    if (r.x() + r.width() < canvas.width())
        r.setWidth(r.width() + 1);
    if (r.y() + r.height() < canvas.height())
        r.setHeight(r.height() + 1);
    return r;
}

QRect areaRect(QSize canvas, const PageGeometry& page, QSize areaPoints)
{
    if (!hasPaper(page))
        return {};
    const double s = scale(canvas, page);
    const QSize box = PrintPlacement::printBox(page, areaPoints);
    return {corner(canvas, page), QSize(trunc(box.width() * s), trunc(box.height() * s))};
}

bool areaDrawn(const PageGeometry& page, QSize areaPoints)
{
    // The area is compared with the whole paper, not with its printable part.
    return PrintSettingGlobal::psgSizeComp(page.pageWidth, areaPoints.width(), 1) != 0
        || PrintSettingGlobal::psgSizeComp(page.pageHeight, areaPoints.height(), 1) != 0;
}

PicturePlacement placePicture(QSize canvas, const PageGeometry& page, QSize areaPoints,
                              QSize picture)
{
    PicturePlacement p;
    // No paper or an empty picture gives three empty rectangles.
    if (!hasPaper(page) || picture.isEmpty())
        return p;
    const double s = scale(canvas, page);
    const QSize fitted = PrintPlacement::fitToBox(PrintPlacement::printBox(page, areaPoints), picture);
    p.fitted = QRect(corner(canvas, page), QSize(trunc(fitted.width() * s), trunc(fitted.height() * s)));
    if (p.fitted.isEmpty())
        return p;
    // The printer draws nothing outside its printable area, in either
    // direction; the part that stays keeps its scale, so the picture's
    // top-left part is what shows.
    const QRect printable = printableRect(canvas, page);
    const int dw = p.fitted.width();
    const int dh = p.fitted.height();
    // Example: fitted 150 x 200, printable 140 x 190, picture 3000 x 4000: shown is 140 x 190 and
    // source 2800 x 3800; an axis that is not clipped keeps the picture's full size instead of a
    // rounded one.
    const int sw = std::min(dw, printable.width());
    const int sh = std::min(dh, printable.height());
    p.shown = QRect(p.fitted.topLeft(), QSize(sw, sh));
    p.source = QRect(0, 0, sw < dw ? trunc(picture.width() * (static_cast<double>(sw) / dw)) : picture.width(),
                     sh < dh ? trunc(picture.height() * (static_cast<double>(sh) / dh)) : picture.height());
    return p;
}

std::array<Arrow, 2> arrows(QSize canvas)
{
    const int cw = canvas.width();
    // The head's base runs along y = 20 from left to left + 20 with its tip at (left + 10, 5); the
    // shaft hangs from x = left + 5 to left + 15. The second arrow starts 40 pixels from the right
    // edge, so both sit 20 pixels in from their sides.
    auto arrow = [](int left) {
        return Arrow{QRect(left + 5, 20, 10, 10),
                     QPolygon({QPoint(left, 20), QPoint(left + 20, 20), QPoint(left + 10, 5)})};
    };
    return {arrow(20), arrow(cw - 40)};
}

} // namespace PrintPreview
