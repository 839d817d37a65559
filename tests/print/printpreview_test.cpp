#include "print/printpreview.h"

#include <gtest/gtest.h>

namespace {

using PrintPlacement::PageGeometry;

const QSize kCanvas(420, 420);

PageGeometry paper(int w, int h, int margin = 0)
{
    return {w, h, margin, margin, margin, margin};
}

TEST(PrintPreview, PaperFrameAndPrintableArea)
{
    struct Case {
        PageGeometry page;
        QRect paper;
        QRect frame;
        QRect printable;
    };
    const Case cases[] = {
        // Portrait A4: centred at 62, nudged to 61. The printable area is
        // centred before it is truncated, so it may start a pixel earlier.
        {paper(595, 842), {61, 0, 296, 420}, {60, 0, 297, 420}, {60, 0, 296, 420}},
        // Margins 18: 278 x 402 printable, the frame one larger each way.
        {paper(595, 842, 18), {61, 0, 296, 420}, {69, 8, 279, 403}, {69, 8, 278, 402}},
        // No nudge up to 140 points wide.
        {paper(140, 200), {63, 0, 294, 420}, {63, 0, 295, 420}, {63, 0, 294, 420}},
        {paper(141, 200), {61, 0, 296, 420}, {60, 0, 297, 420}, {60, 0, 296, 420}},
        // Square paper takes the landscape rules and starts one row up.
        {paper(500, 500), {0, -1, 420, 420}, {0, -1, 420, 421}, {0, -1, 420, 420}},
        {paper(842, 595, 18), {0, 61, 420, 296}, {8, 69, 403, 279}, {8, 69, 402, 278}},
        // A5 portrait.
        {paper(420, 595, 18), {61, 0, 296, 420}, {73, 12, 272, 395}, {73, 12, 271, 394}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.page.pageWidth << "x" << c.page.pageHeight);
        EXPECT_EQ(PrintPreview::paperRect(kCanvas, c.page), c.paper);
        EXPECT_EQ(PrintPreview::frameRect(kCanvas, c.page), c.frame);
        EXPECT_EQ(PrintPreview::printableRect(kCanvas, c.page), c.printable);
    }
}

TEST(PrintPreview, AreaRectangleAndWhetherItIsDrawn)
{
    struct Case {
        PageGeometry page;
        QSize area;
        QRect rect;
        bool drawn;
    };
    const Case cases[] = {
        {paper(595, 842, 18), {252, 360}, {69, 8, 125, 179}, true},    // 縦 - L: no margins off
        {paper(595, 842, 18), {595, 842}, {69, 8, 278, 402}, false},   // 縦 - A4 is the paper
        {paper(595, 842, 18), {575, 720}, {69, 8, 286, 359}, true},    // 縦 - 六切
        {paper(595, 842, 18), {594, 842}, {69, 8, 278, 402}, false},   // within one point
        {paper(595, 842, 18), {593, 842}, {69, 8, 295, 402}, true},
        {paper(420, 595, 18), {595, 842}, {73, 12, 394, 568}, true},   // larger than the paper
        {paper(595, 842, 18), {0, 0}, {69, 8, 0, 0}, true},            // no size: nothing shows
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.area.width() << "x" << c.area.height() << " on "
                                        << c.page.pageWidth << "x" << c.page.pageHeight);
        EXPECT_EQ(PrintPreview::areaRect(kCanvas, c.page, c.area), c.rect);
        EXPECT_EQ(PrintPreview::areaDrawn(c.page, c.area), c.drawn);
    }
}

// The picture goes where the engine puts it: the engine's fitted box in
// points, scaled and truncated, clipped to the printable area in both
// directions as the printer clips it.
TEST(PrintPreview, PicturePlacementFollowsTheEngine)
{
    struct Case {
        const char* what;
        PageGeometry page;
        QSize area;
        QSize picture;
        QRect fitted;
        QRect shown;
        QSize source;
    };
    const Case cases[] = {
        {"L, height limits", paper(595, 842, 18), {252, 360}, {2000, 3000},
         {69, 8, 119, 179}, {69, 8, 119, 179}, {2000, 3000}},
        // The engine's 559 x 419 points: 278 x 209 (not 278 x 208).
        {"A4 on A4", paper(595, 842, 18), {595, 842}, {4000, 3000},
         {69, 8, 278, 209}, {69, 8, 278, 209}, {4000, 3000}},
        // Clipped to the 278 printable pixels, not to the frame's 279.
        {"六切 wide", paper(595, 842, 18), {575, 720}, {4000, 3000},
         {69, 8, 286, 214}, {69, 8, 278, 214}, {3888, 3000}},
        {"六切 tall", paper(595, 842, 18), {575, 720}, {3000, 4000},
         {69, 8, 269, 359}, {69, 8, 269, 359}, {3000, 4000}},
        {"A4 on A5 wide", paper(420, 595, 18), {595, 842}, {4000, 3000},
         {73, 12, 394, 295}, {73, 12, 271, 295}, {2751, 3000}},
        // Clipped in both directions.
        {"A4 on A5 tall", paper(420, 595, 18), {595, 842}, {3000, 4000},
         {73, 12, 394, 525}, {73, 12, 271, 394}, {2063, 3001}},
        // 558 x 418 points.
        {"within a point", paper(595, 842, 18), {594, 842}, {4000, 3000},
         {69, 8, 278, 208}, {69, 8, 278, 208}, {4000, 3000}},
        {"landscape paper", paper(842, 595, 18), {842, 595}, {4000, 3000},
         {8, 69, 371, 278}, {8, 69, 371, 278}, {4000, 3000}},
        {"no size", paper(595, 842, 18), {0, 0}, {4000, 3000}, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PrintPreview::PicturePlacement p =
            PrintPreview::placePicture(kCanvas, c.page, c.area, c.picture);
        if (c.fitted.isNull()) {
            EXPECT_TRUE(p.shown.isEmpty());
            continue;
        }
        EXPECT_EQ(p.fitted, c.fitted);
        EXPECT_EQ(p.shown, c.shown);
        EXPECT_EQ(p.source, QRect(QPoint(0, 0), c.source));
    }
}

TEST(PrintPreview, NoPaperDrawsNothing)
{
    const PageGeometry none;
    EXPECT_TRUE(PrintPreview::paperRect(kCanvas, none).isNull());
    EXPECT_TRUE(PrintPreview::frameRect(kCanvas, none).isNull());
    EXPECT_TRUE(PrintPreview::placePicture(kCanvas, none, {595, 842}, {40, 30}).shown.isEmpty());
}

TEST(PrintPreview, ArrowsAtTheTopCorners)
{
    const auto a = PrintPreview::arrows(kCanvas);
    EXPECT_EQ(a[0].shaft, QRect(25, 20, 10, 10));
    EXPECT_EQ(a[0].head, QPolygon({QPoint(20, 20), QPoint(40, 20), QPoint(30, 5)}));
    EXPECT_EQ(a[1].shaft, QRect(385, 20, 10, 10));
    EXPECT_EQ(a[1].head, QPolygon({QPoint(380, 20), QPoint(400, 20), QPoint(390, 5)}));
}

} // namespace
