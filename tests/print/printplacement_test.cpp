/*
 * Checks the PrintPlacement arithmetic behind the engine's drawing. An area name becomes a size in
 * points, which decides the box the picture may fill. The picture is fitted into that box keeping
 * its aspect, and the result is scaled by the resolution factor into dots measured from the
 * printable corner. The paper rectangle and the cut marks are given in those same dot coordinates,
 * built from a PageGeometry of paper size and left, top, right and bottom margins.
 */
#include "print/printplacement.h"

#include <gtest/gtest.h>

using namespace PrintPlacement;

namespace {

// A4 in points with the same margin on all four sides.
PageGeometry a4(int margin)
{
    return {595, 842, margin, margin, margin, margin};
}

} // namespace

TEST(PrintPlacement, AreaSizesInPoints)
{
    const struct {
        const char* name;
        int w, h;
    } cases[] = {
        {"縦 - A4", 595, 842}, {"縦 - A5", 420, 595}, {"縦 - A6", 298, 420},
        {"縦 - B5", 516, 729}, {"縦 - 葉書", 283, 420}, {"縦 - 六切", 575, 720},
        {"縦 - 2L", 360, 505}, {"縦 - L", 252, 360},  {"横 - L", 360, 252},
        {"横 - A4", 842, 595}, {"不明", 0, 0},        {"", 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(areaPoints(QString::fromUtf8(c.name)), QSize(c.w, c.h)) << c.name;
}

TEST(PrintPlacement, GeometryFromRecordNeverHasNegativeMargins)
{
    // The negative left margin clamps to 0 and the double 17.0 is accepted; the bottom comes out 0
    // although the record holds 40 under BottomMargineO.
    const QVariantMap record{
        {QStringLiteral("PageWidth"), 595},     {QStringLiteral("PageHeight"), 842},
        {QStringLiteral("LeftMargine"), -12},   {QStringLiteral("TopMargine"), 18},
        {QStringLiteral("RightMargine"), 17.0}, {QStringLiteral("BottomMargineO"), 40},
    };
    const PageGeometry expected{595, 842, 0, 18, 17, 0};
    EXPECT_EQ(pageGeometry(record), expected);
    // An empty record gives a default-constructed geometry.
    EXPECT_EQ(pageGeometry({}), PageGeometry{});
}

// Margins come off a dimension exactly when the area is at least as large as
// the paper less one point; each dimension decides alone.
TEST(PrintPlacement, BoxTakesMarginsWithinOnePoint)
{
    // For example, 594 is at least 595 - 1, so the width loses 36 and becomes 558, while 593 keeps
    // its width. For 596 x 500 only the width loses margins, because 500 is under 841.
    const struct {
        QSize area;
        QSize box;
    } cases[] = {
        {{252, 360}, {252, 360}}, {{595, 842}, {559, 806}}, {{594, 842}, {558, 806}},
        {{593, 842}, {593, 806}}, {{596, 500}, {560, 500}}, {{597, 841}, {561, 805}},
        {{842, 595}, {806, 595}}, {{0, 0}, {0, 0}},         {{20, 842}, {20, 806}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(printBox(a4(18), c.area), c.box) << c.area.width() << "x" << c.area.height();
    // Margins larger than the area leave an empty box, not a negative one.
    EXPECT_EQ(printBox({595, 842, 400, 500, 400, 500}, {595, 842}), QSize(0, 0));
}

TEST(PrintPlacement, FitKeepsAspectAndTruncatesTheDependentSide)
{
    // 2000 x 3000 into 252 x 360: scaling to the width would give a height of 378, so the height
    // limits and the width becomes 2000 × 360 / 3000 = 240. 3000 x 4000 into 559 wide gives
    // 745.33, truncated to 745; small pictures are scaled up; a zero side gives 0 x 0.
    const struct {
        QSize box, picture, fitted;
    } cases[] = {
        {{252, 360}, {2000, 3000}, {240, 360}},
        {{559, 806}, {4000, 3000}, {559, 419}},
        {{559, 806}, {3000, 4000}, {559, 745}},
        {{100, 100}, {500, 500}, {100, 100}},
        {{100, 50}, {1, 1}, {50, 50}},
        {{0, 0}, {4000, 3000}, {0, 0}},
        {{559, 806}, {0, 3000}, {0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fitToBox(c.box, c.picture), c.fitted)
            << c.picture.width() << "x" << c.picture.height();
}

// The factor multiplies the already truncated points: 2095 is 419 × 5, not 2096 from scaling 2795
// by three quarters. With no margins, A4's 595 x 842 box gives 595 × 3000 / 4000 = 446.
TEST(PrintPlacement, PlacedRectAtBothFactors)
{
    const struct {
        const char* area;
        int margin;
        QSize picture;
        int factor;
        QRect placed;
    } cases[] = {
        {"縦 - L", 18, {2000, 3000}, 5, {0, 0, 1200, 1800}},
        {"縦 - L", 18, {2000, 3000}, 1, {0, 0, 240, 360}},
        {"縦 - A4", 18, {4000, 3000}, 5, {0, 0, 2795, 2095}},
        {"縦 - A4", 18, {4000, 3000}, 1, {0, 0, 559, 419}},
        {"縦 - A4", 0, {4000, 3000}, 1, {0, 0, 595, 446}},
        {"不明", 18, {4000, 3000}, 5, {0, 0, 0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(placedRect(a4(c.margin), QString::fromUtf8(c.area), c.picture, c.factor), c.placed)
            << c.area << " factor " << c.factor;
}

TEST(PrintPlacement, ResolutionFactorIsOneOrFive)
{
    const struct {
        qint64 pref;
        int factor;
    } cases[] = {{1, 1}, {5, 5}, {0, 5}, {-1, 5}, {72, 5}, {2, 5}};
    for (const auto& c : cases)
        EXPECT_EQ(resolutionFactor(c.pref), c.factor) << c.pref;
    EXPECT_EQ(dotsPerInch(5), 360);
}

TEST(PrintPlacement, PaperInDotsFromThePrintableCorner)
{
    // The paper starts at minus the left and top margins times the factor, 18 × 5 = 90, and spans
    // 595 × 5 by 842 × 5.
    EXPECT_EQ(paperRectDots(a4(18), 5), QRect(-90, -90, 2975, 4210));
    EXPECT_EQ(paperRectDots({595, 842, 10, 20, 30, 40}, 1), QRect(-10, -20, 595, 842));
}

TEST(PrintPlacement, CutMarksOnTheBottomEdgeMovedByTheAdjustment)
{
    const PageGeometry page{595, 842, 18, 18, 18, 0};
    const struct {
        int factor;
        qint64 adjust;
        QLine left, right;
    } cases[] = {
        {5, 0, {0, 4120, 25, 4120}, {2795, 4120, 2770, 4120}},
        {5, 10, {0, 4134, 25, 4134}, {2795, 4134, 2770, 4134}},
        {5, -10, {0, 4105, 25, 4105}, {2795, 4105, 2770, 4105}},
        {1, 0, {0, 824, 5, 824}, {559, 824, 554, 824}},
        {1, 10, {0, 826, 5, 826}, {559, 826, 554, 826}},
    };
    // An adjustment of 10 moves the marks down 14 dots at factor 5 and 2 at factor 1, while -10
    // moves them up 15, so the shift is rounded toward the top.
    for (const auto& c : cases) {
        const auto marks = cutMarks(page, c.factor, c.adjust);
        EXPECT_EQ(marks[0], c.left) << c.factor << " " << c.adjust;
        EXPECT_EQ(marks[1], c.right) << c.factor << " " << c.adjust;
    }
    // A damaged preference moves the marks far away but stays defined.
    EXPECT_GT(cutMarks(page, 5, INT64_MAX)[0].y1(), 4120);
}
