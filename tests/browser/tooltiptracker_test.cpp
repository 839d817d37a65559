/*
 * Tests ToolTipTracker, which, after the pointer has rested one tick, shows a cell's full name
 * when its label was shortened, resets when the label fits, and stays idle over empty space or
 * while a job runs. moved() records the pointer in view coordinates; each tick() is given the
 * items, the scroll offset and two flags, and returns an action with the text and the area the tip
 * belongs to.
 */
#include "browser/tooltiptracker.h"

#include <gtest/gtest.h>

namespace {

ItemList twoCells()
{
    ItemList items(2);
    items[0] = {false, QStringLiteral("a_very_long_file_name.JPG"), QStringLiteral("/a"), {}, 160, 120, 5, 5};
    // Only the first label counts as shortened; "b.jpg" fits.
    items[0].compact = true;
    items[1] = {false, QStringLiteral("b.jpg"), QStringLiteral("/b"), {}, 160, 120, 170, 5};
    return items;
}

TEST(ToolTipTracker, RestingOverAShortenedLabelShowsTheFullName)
{
    const ItemList items = twoCells();
    ToolTipTracker t;
    t.moved(50, 40);
    // The first tick after a move only resets; the tip comes on the next one if the pointer has
    // stayed put.
    EXPECT_EQ(t.tick(items, 0, false, false).action, ToolTipTracker::Action::Reset);   // just moved
    const ToolTipTracker::Result r = t.tick(items, 0, false, false);
    EXPECT_EQ(r.action, ToolTipTracker::Action::Show);
    // With the third argument false the extension is left out; the scrolled test passes true and
    // gets the full name.
    EXPECT_EQ(r.text, QStringLiteral("a_very_long_file_name"));
    // The area runs across the cell's 160-pixel width from the pointer's y, 40, to the cell's
    // bottom, 5 + 120 = 125.
    EXPECT_EQ(r.area, QRect(5, 40, 160, 125 - 40));   // ends on the cell's bottom edge
    // Once the tip is shown the timer is off.
    EXPECT_FALSE(t.timerOn());
}

TEST(ToolTipTracker, ScrolledGridKeepsTheAreaOnTheVisibleCell)
{
    ItemList items = twoCells();
    items[0].y = 305;
    ToolTipTracker t;
    t.moved(50, 40);
    // Scrolled by 300, the cell at content y 305 shows at view y 5, under the pointer at 40.
    t.tick(items, 300, true, false);
    const ToolTipTracker::Result r = t.tick(items, 300, true, false);
    ASSERT_EQ(r.action, ToolTipTracker::Action::Show);
    EXPECT_EQ(r.text, QStringLiteral("a_very_long_file_name.JPG"));
    // The area ends on the visible bottom edge: 305 + 120 - 300 = 125.
    EXPECT_EQ(r.area.bottom() + 1, 305 + 120 - 300);
}

TEST(ToolTipTracker, FittingLabelResetsAndStopsTheTimerEmptySpaceKeepsTicking)
{
    const ItemList items = twoCells();
    ToolTipTracker t;
    // 170 + 160 = 330 and 5 + 120 = 125, the cell's edges, which still count as over the second
    // cell.
    t.moved(330, 125);   // on the right and bottom edge of the second cell
    t.tick(items, 0, false, false);
    EXPECT_EQ(t.tick(items, 0, false, false).action, ToolTipTracker::Action::Reset);
    EXPECT_FALSE(t.timerOn());

    ToolTipTracker gap;
    // x 167 lies between the first cell, which ends at 165, and the second, which starts at 170.
    gap.moved(167, 40);
    gap.tick(items, 0, false, false);
    EXPECT_EQ(gap.tick(items, 0, false, false).action, ToolTipTracker::Action::None);
    EXPECT_TRUE(gap.timerOn());
}

TEST(ToolTipTracker, TicksDoNothingWhileAJobRuns)
{
    const ItemList items = twoCells();
    ToolTipTracker t;
    t.moved(50, 40);
    t.tick(items, 0, false, false);
    // The fourth argument, true while a job runs, makes a tick do nothing; the next tick without
    // it still shows the tip.
    EXPECT_EQ(t.tick(items, 0, false, true).action, ToolTipTracker::Action::None);
    EXPECT_EQ(t.tick(items, 0, false, false).action, ToolTipTracker::Action::Show);
}

} // namespace
