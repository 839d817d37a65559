#include "mainwindow/window1layout.h"

#include <gtest/gtest.h>

namespace {

TEST(Window1Layout, DesignGeometry)
{
    const Window1Layout l = window1Layout(QSize(725, 524), 200);
    EXPECT_EQ(l.grid, QRect(200, 0, 511, 508));
    EXPECT_EQ(l.splitter, QRect(198, 0, 4, 508));
    EXPECT_EQ(l.scrollBar, QRect(710, 0, 15, 508));
    EXPECT_EQ(l.folderList, QRect(-1, 0, 201, 508));
    EXPECT_EQ(l.progressLabel, QRect(0, 506, 75, 20));
    EXPECT_EQ(l.progressBar, QRect(85, 503, 100, 16));
    EXPECT_EQ(l.stopButton, QRect(195, 508, 40, 16));
}

TEST(Window1Layout, PanesFollowTheWindowAndTheSplitter)
{
    const Window1Layout l = window1Layout(QSize(1000, 700), 300);
    EXPECT_EQ(l.grid, QRect(300, 0, 686, 684));
    EXPECT_EQ(l.scrollBar, QRect(985, 0, 15, 684));
    EXPECT_EQ(l.splitter.left(), 298);
    EXPECT_EQ(l.stopButton.top(), 684);
    // The grid always ends one point under the scroll bar.
    EXPECT_EQ(l.grid.right() + 1, l.scrollBar.left() + 1);
}

TEST(Window1Layout, SplitterClamp)
{
    struct Case {
        int x;
        int width;
        int expected;
    };
    const Case cases[] = {
        {50, 725, 100}, {100, 725, 100}, {611, 725, 611}, {700, 725, 611},
        {300, 725, 300}, {700, 1000, 700}, {-5, 725, 100},
        {150, 200, 86},   // the upper limit wins when the limits cross
    };
    for (const Case& c : cases)
        EXPECT_EQ(clampSplitX(c.x, c.width), c.expected) << c.x << " in " << c.width;
}

const QSize kMin(725, 547);
const QList<QRect> kScreens{QRect(0, 0, 1280, 900)};

TEST(RestoredFrame, NothingStoredKeepsDesignAndDefaultPlacement)
{
    const RestoredFrame r = restoredFrame({}, QSize(725, 547), kMin, kScreens);
    EXPECT_EQ(r.size, QSize(725, 547));
    EXPECT_FALSE(r.position.has_value());
}

TEST(RestoredFrame, SizesBelowTheMinimumGiveTheMinimum)
{
    struct Case {
        int w, h;
        QSize expected;
    };
    const Case cases[] = {{600, 400, QSize(725, 547)}, {725, 547, QSize(725, 547)},
                          {726, 600, QSize(726, 600)}};
    for (const Case& c : cases)
        EXPECT_EQ(restoredFrame({50, 60, c.w, c.h}, QSize(725, 547), kMin, kScreens).size,
                  c.expected);
}

TEST(RestoredFrame, PositionOnlyWhenReachable)
{
    struct Case {
        StoredFrame stored;
        bool placed;
    };
    const Case cases[] = {
        {{100, 80, 800, 600}, true},
        {{-300, 80, 800, 600}, false},    // nothing stored for the left
        {{100, -20, 800, 600}, false},
        {{3000, 80, 800, 600}, false},    // a screen that is gone
        {{100, 2000, 800, 600}, false},
        {{1250, 80, 800, 600}, false},    // only 30 points of the title on screen
        {{1200, 80, 800, 600}, true},
    };
    for (const Case& c : cases) {
        const RestoredFrame r = restoredFrame(c.stored, QSize(725, 547), kMin, kScreens);
        EXPECT_EQ(r.position.has_value(), c.placed) << c.stored.left << "," << c.stored.top;
        if (c.placed) {
            EXPECT_EQ(*r.position, QPoint(c.stored.left, c.stored.top));
        }
    }
}

TEST(RestoredFrame, SecondScreenCounts)
{
    const QList<QRect> two{QRect(0, 0, 1280, 900), QRect(1280, 0, 1920, 1080)};
    const RestoredFrame r = restoredFrame({2000, 100, 800, 600}, QSize(725, 547), kMin, two);
    ASSERT_TRUE(r.position.has_value());
    EXPECT_EQ(*r.position, QPoint(2000, 100));
}

} // namespace
