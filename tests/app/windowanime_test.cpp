/*
 * Checks that animating a window to a new size keeps its left and top edges, runs for 400 ms from
 * the current geometry, ends exactly on the target rectangle, and gives no animation for a null
 * window.
 */
#include "app/windowanime.h"

#include <QPropertyAnimation>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

TEST(WindowAnime, AnimatedResizeKeepsLeftAndTopEdges)
{
    QWidget window;
    window.setGeometry(100, 300, 400, 300);
    QPropertyAnimation* anim = Globals::DoAnime(&window, 600, 200);
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(anim->duration(), 400);
    EXPECT_EQ(anim->startValue().toRect(), QRect(100, 300, 400, 300));
    EXPECT_EQ(anim->endValue().toRect(), QRect(100, 300, 600, 200));
    anim->setCurrentTime(anim->duration());
    EXPECT_EQ(window.geometry(), QRect(100, 300, 600, 200));
    EXPECT_EQ(Globals::DoAnime(nullptr, 1, 1), nullptr);
}

} // namespace
