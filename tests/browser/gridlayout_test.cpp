/*
 * Checks GridLayout's pure functions: layoutAll places cells in rows and returns the content
 * height, scrollRange sizes the scroll bar, wheelPixels and wheelValue turn wheel input into
 * scroll positions, and hitTest maps a point to a cell. The layout cases form a parameterised
 * table whose names become test names.
 */
#include "browser/gridlayout.h"

#include <gtest/gtest.h>

namespace {

// Records carry only a width and height; layoutAll fills in the positions.
ItemList cells(std::initializer_list<std::pair<int, int>> sizes)
{
    ItemList items;
    for (const auto& [w, h] : sizes) {
        ItemRecord r;
        r.w = w;
        r.h = h;
        items.push_back(r);
    }
    return items;
}

struct LayoutCase {
    const char* name;
    int gridWidth;
    ItemList items;
    std::vector<QPoint> expected;
    int contentHeight;
};

// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const LayoutCase& c, std::ostream* os)
{
    *os << c.name;
}

class LayoutTable : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutTable, PlacesCellsInRows)
{
    LayoutCase c = GetParam();
    EXPECT_EQ(GridLayout::layoutAll(c.items, c.gridWidth), c.contentHeight);
    ASSERT_EQ(c.items.size(), c.expected.size());
    for (size_t i = 0; i < c.items.size(); ++i)
        EXPECT_EQ(QPoint(c.items[i].x, c.items[i].y), c.expected[i]) << c.name << " cell " << i;
}

// Cells start 5 from the left with 5 between them. Rows start 5 down, and each row sits 20 below
// the tallest cell of the row before. A cell fits while its right edge plus 5 is within the width,
// so 335 + 160 + 5 = 500 fits in 500 but not in 499. Content height is the last row's top plus its
// height plus 20, which is 25 with no items. A cell wider than the grid leaves an empty first row
// and lands at 25.
INSTANTIATE_TEST_SUITE_P(
    Grid, LayoutTable,
    ::testing::Values(
        LayoutCase{"four landscape cells in 511", 511,
                   cells({{160, 120}, {160, 120}, {160, 120}, {160, 120}}),
                   {{5, 5}, {170, 5}, {335, 5}, {5, 145}}, 285},
        LayoutCase{"exact fit stays in the row", 500, cells({{160, 120}, {160, 120}, {160, 120}}),
                   {{5, 5}, {170, 5}, {335, 5}}, 145},
        LayoutCase{"one pixel short starts a row", 499, cells({{160, 120}, {160, 120}, {160, 120}}),
                   {{5, 5}, {170, 5}, {5, 145}}, 285},
        LayoutCase{"narrow grid leaves the first row empty", 150,
                   cells({{160, 120}, {160, 120}, {160, 120}}), {{5, 25}, {5, 165}, {5, 305}}, 445},
        LayoutCase{"row as tall as its tallest cell", 511, cells({{120, 120}, {120, 160}, {400, 120}}),
                   {{5, 5}, {130, 5}, {5, 185}}, 325},
        LayoutCase{"no items", 511, ItemList{}, {}, 25}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so every other character
        // becomes an underscore.
        std::string s = info.param.name;
        for (char& ch : s)
            if (!isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return s;
    });

TEST(GridScroll, RangeFollowsContentAndGridHeight)
{
    // The maximum is content height less grid height, so equal heights need no scrolling.
    const GridLayout::ScrollRange fits = GridLayout::scrollRange(508, 508);
    EXPECT_FALSE(fits.enabled);
    EXPECT_EQ(fits.maximum, 0);

    const GridLayout::ScrollRange taller = GridLayout::scrollRange(509, 508);
    EXPECT_TRUE(taller.enabled);
    EXPECT_EQ(taller.maximum, 1);
    EXPECT_EQ(taller.pageStep, 508);
    // The knob shows the visible share, grid height over content height.
    EXPECT_DOUBLE_EQ(taller.knobProportion, 508.0 / 509.0);
}

TEST(GridScroll, WheelNotchIsTheDesktopsLinesAndPartsOfNotchesAddUp)
{
    // A notch of 120 scrolls ten pixels per desktop line, and a negative delta scrolls down: -120
    // with three lines is 30, and +120 is -30.
    struct Case { const char* what; std::vector<int> deltas; int lines; int pixels; };
    const Case cases[] = {
        {"one notch down", {-120}, 3, 30},
        {"one notch up", {120}, 3, -30},
        {"two notches in one event", {-240}, 3, 60},
        {"five lines a notch", {-120}, 5, 50},
        {"eight eighths of a notch", {-15, -15, -15, -15, -15, -15, -15, -15}, 3, 30},
        {"touchpad steps of 1", std::vector<int>(120, -1), 3, 30},
        {"half a notch", {-60}, 3, 15},
        {"a third of a pixel is carried", {-1}, 1, 0},
        {"back and forth", {-7, 7, -7, 7}, 3, 0},
        {"mixed sizes", {-100, -20, -50, -70}, 3, 60},
    };
    for (const Case& c : cases) {
        // carry keeps the unused part of a notch between calls, so small deltas add up to what one
        // large delta gives; for example, 120 steps of -1 make 30.
        int carry = 0, total = 0;
        for (const int d : c.deltas)
            total += GridLayout::wheelPixels(d, c.lines, carry);
        EXPECT_EQ(total, c.pixels) << c.what;
    }
}

TEST(GridScroll, WheelStepsByTenAndStopsAtTheEnds)
{
    // Each line is ten pixels and the result is clamped to 0 through the maximum: 95 + 30 stops at
    // 100 and 5 - 30 stops at 0.
    EXPECT_EQ(GridLayout::wheelValue(0, 100, 3), 30);
    EXPECT_EQ(GridLayout::wheelValue(95, 100, 3), 100);
    EXPECT_EQ(GridLayout::wheelValue(5, 100, -3), 0);
}

TEST(GridHitTest, ClosedCellEdgesAndFirstHitWins)
{
    // Cell 0 spans x 5 to 165 and cell 1 spans x 100 to 260, both over y 5 to 125, edges included.
    // Where they overlap the earlier cell wins, and y 126 lies in the label row outside both.
    ItemList items = cells({{160, 120}, {160, 120}});
    items[0].x = 5;
    items[0].y = 5;
    items[1].x = 100;   // overlaps the first on purpose
    items[1].y = 5;
    EXPECT_EQ(GridLayout::hitTest(items, 5, 5), 0);
    EXPECT_EQ(GridLayout::hitTest(items, 165, 125), 0);   // x + w, y + h still hit
    EXPECT_EQ(GridLayout::hitTest(items, 166, 125), 1);
    EXPECT_EQ(GridLayout::hitTest(items, 261, 125), -1);
    EXPECT_EQ(GridLayout::hitTest(items, 50, 126), -1);   // the label row is no part of the cell
    // An empty list always misses.
    EXPECT_EQ(GridLayout::hitTest(ItemList{}, 0, 0), -1);
}

} // namespace
