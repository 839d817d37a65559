/*
 * Checks the rectangles window1Layout derives from a content size and a splitter x: exact values
 * at the design size, a status strip inside the window below the panes, and panes that follow both
 * inputs.
 */
#include "mainwindow/window1layout.h"

#include <gtest/gtest.h>

namespace {

TEST(Window1Layout, DesignGeometry)
{
    // Panes take 524 - 22 = 502 rows; the scroll bar starts at 725 - 15 = 710, where the 511-wide
    // grid from 200 ends, so the two share that column.
    const Window1Layout l = window1Layout(QSize(725, 524), 200);
    EXPECT_EQ(l.grid, QRect(200, 0, 511, 502));
    EXPECT_EQ(l.splitter, QRect(198, 0, 4, 502));
    EXPECT_EQ(l.scrollBar, QRect(710, 0, 15, 502));
    EXPECT_EQ(l.folderList, QRect(-1, 0, 201, 502));
    EXPECT_EQ(l.progressLabel, QRect(0, 502, 75, 22));
    EXPECT_EQ(l.progressBar, QRect(85, 505, 100, 16));
    EXPECT_EQ(l.stopButton, QRect(195, 503, 40, 20));
}

TEST(Window1Layout, TheStatusStripIsWhollyInsideTheWindowBelowThePanes)
{
    for (const QSize size : {kWindow1ContentSize, QSize(1280, 900), QSize(725, 300)}) {
        const Window1Layout l = window1Layout(size, kDefaultSplitX);
        const QRect content(QPoint(0, 0), size);
        const int panesBottom = l.grid.bottom();
        for (const QRect& r : {l.progressLabel, l.progressBar, l.stopButton}) {
            EXPECT_TRUE(content.contains(r)) << size.height();
            EXPECT_GT(r.top(), panesBottom) << size.height();
        }
        // A push button needs room for its frame around a 10-pixel caption.
        EXPECT_GE(l.stopButton.height(), 20);
    }
}

TEST(Window1Layout, PanesFollowTheWindowAndTheSplitter)
{
    // Same rule: 700 - 22 = 678 and 1000 - 15 - 300 + 1 = 686.
    const Window1Layout l = window1Layout(QSize(1000, 700), 300);
    EXPECT_EQ(l.grid, QRect(300, 0, 686, 678));
    EXPECT_EQ(l.scrollBar, QRect(985, 0, 15, 678));
    EXPECT_EQ(l.splitter.left(), 298);
    EXPECT_EQ(l.stopButton.top(), 679);
    // The grid always ends one point under the scroll bar.
    EXPECT_EQ(l.grid.right() + 1, l.scrollBar.left() + 1);
}

} // namespace
