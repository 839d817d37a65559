/*
 * Checks the window-geometry helpers as plain functions with fixed rectangles: restoring a stored
 * frame, correcting its top edge, placing it on a reset, showing the reset command, and clamping
 * or accepting a splitter position. Each test compares the returned value with the expected one;
 * no window is created.
 */
#include "mainwindow/geometry.h"

#include <gtest/gtest.h>

using namespace Geometry;

namespace {
// The design size equals the minimum, so an unstored 0x0 size and a size under the minimum both
// end as 725x524; the one screen is 1280x900.
const QSize kDesign(725, 524);
const QSize kMin(725, 524);
const QList<QRect> kScreen{QRect(0, 0, 1280, 900)};
} // namespace

TEST(Geometry, StoredSizeIsClampedToTheMinimum)
{
    struct Case { int w, h; QSize expected; };
    // Each side is clamped on its own: a width of -5 becomes 725 while a height of 700 is kept.
    // With left and top at 0 no position is restored.
    const Case cases[] = {
        {0, 0, {725, 524}},       // first start keeps the design size
        {600, 400, {725, 524}},
        {725, 524, {725, 524}},
        {726, 600, {726, 600}},
        {-5, 700, {725, 700}},
    };
    for (const Case& c : cases) {
        const OpenFrame f = restoredFrame({0, 0, c.w, c.h}, kDesign, kMin, false, kScreen);
        EXPECT_EQ(f.size, c.expected) << c.w << "x" << c.h;
        EXPECT_FALSE(f.pos.has_value());
    }
}

TEST(Geometry, StoredPositionIsUsedWhenOnAScreen)
{
    const OpenFrame f = restoredFrame({40, 60, 800, 600}, kDesign, kMin, false, kScreen);
    ASSERT_TRUE(f.pos.has_value());
    EXPECT_EQ(*f.pos, QPoint(40, 60));
    EXPECT_EQ(f.size, QSize(800, 600));
}

// A zero size here also falls back to the design size, but the point is that negative left and top
// give no position.
TEST(Geometry, NegativeOrZeroPositionsCountAsNotStored)
{
    const OpenFrame f = restoredFrame({-300, -20, 0, 0}, kDesign, kMin, false, kScreen);
    EXPECT_FALSE(f.pos.has_value());
}

TEST(Geometry, FrameOnNoScreenGetsTheDefaultPlacement)
{
    struct Case { int left, top; bool placed; };
    // With one 1280-wide screen, left 1250 leaves 30 px of the frame visible and is rejected,
    // while 1230 leaves 50 px and is kept, so the threshold lies between the two.
    const Case cases[] = {
        {2000, 100, false},    // right of the only screen
        {100, 950, false},     // below it
        {1250, 100, false},    // only 30 px of the title edge visible
        {1230, 100, true},     // 50 px: still grabbable
        {1500, 100, true},     // on the second screen
    };
    const QList<QRect> two{QRect(0, 0, 1280, 900), QRect(1280, 0, 1024, 768)};
    for (const Case& c : cases) {
        // Only the 1500 case gets the second screen, which starts at x 1280, so that frame lands
        // on it.
        const QList<QRect> screens = c.left == 1500 ? two : kScreen;
        const OpenFrame f = restoredFrame({c.left, c.top, 0, 0}, kDesign, kMin, false, screens);
        EXPECT_EQ(f.pos.has_value(), c.placed) << c.left << "," << c.top;
        EXPECT_EQ(f.size, kDesign);
    }
}

TEST(Geometry, TopCorrectionTable)
{
    struct Case { int top; bool bigSur; int expected; };
    // With the flag off the top is returned unchanged (90, 5); with it on the values map as
    // listed, and a small top such as 10 also comes out as 82.
    const Case cases[] = {{90, true, 82}, {95, true, 77}, {118, true, 100}, {10, true, 82},
                          {90, false, 90}, {5, false, 5}};
    for (const Case& c : cases)
        EXPECT_EQ(correctedTop(c.top, c.bigSur), c.expected) << c.top;
}

TEST(Geometry, ResetPutsTheFrameNearTheTopLeft)
{
    // Both cases fit x = available left + 10 and y = available top + third argument + 5: 27 + 22 +
    // 5 = 54, and 0 + 0 + 5 = 5.
    EXPECT_EQ(resetPosition(QRect(0, 27, 1280, 873), QRect(0, 0, 1280, 900), 22),
              QPoint(10, 54));
    EXPECT_EQ(resetPosition(QRect(1280, 0, 1024, 768), QRect(1280, 0, 1024, 768), 0),
              QPoint(1290, 5));
}

TEST(Geometry, ResetCommandShownOnlyWithOptionOnANormalWindow)
{
    // Only false, false with the option on shows the command; either flag set hides it.
    EXPECT_TRUE(resetCommandVisible(false, false, true));
    EXPECT_FALSE(resetCommandVisible(false, false, false));
    EXPECT_FALSE(resetCommandVisible(true, false, true));
    EXPECT_FALSE(resetCommandVisible(false, true, true));
}

TEST(Geometry, SplitterClampTable)
{
    struct Case { int x; int current; int width; std::optional<SplitterLayout> expected; };
    // For width 725 the position is clamped to 100..611, that is 100 up to width - 114; the layout
    // is clamped - 2, clamped, clamped, width - clamped - 14 (300 gives 298, 300, 300, 411). When
    // x equals the current position nullopt comes back, even beyond the limits; at width 150 the
    // upper limit 36 falls below 100 and wins.
    const Case cases[] = {
        {50, 200, 725, SplitterLayout{98, 100, 100, 611}},
        {700, 200, 725, SplitterLayout{609, 611, 611, 100}},
        {300, 200, 725, SplitterLayout{298, 300, 300, 411}},
        {611, 200, 725, SplitterLayout{609, 611, 611, 100}},
        {200, 200, 725, std::nullopt},   // unchanged
        {650, 650, 725, std::nullopt},   // unchanged even beyond the limit
        {150, 200, 150, SplitterLayout{34, 36, 36, 100}},   // limits cross: upper wins
    };
    for (const Case& c : cases)
        EXPECT_EQ(splitterLayout(c.x, c.current, c.width, 15), c.expected) << c.x;
}

TEST(Geometry, SplitterDragBounds)
{
    // The accepted drag range 100..611 is the same range the clamp above keeps for width 725.
    EXPECT_FALSE(splitterDragAccepted(99, 725, 15));
    EXPECT_TRUE(splitterDragAccepted(100, 725, 15));
    EXPECT_TRUE(splitterDragAccepted(611, 725, 15));
    EXPECT_FALSE(splitterDragAccepted(612, 725, 15));
}
