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

} // namespace
