#include "platform/bridges.h"

#include <QAction>
#include <QPropertyAnimation>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

TEST(Bridges, LinuxFilesCarryNoTypeOrCreatorCode)
{
    EXPECT_TRUE(platform::gGetType(QStringLiteral("/etc/hostname")).isEmpty());
    EXPECT_TRUE(platform::gGetCreator(QStringLiteral("/no/such/file")).isEmpty());
    EXPECT_FALSE(platform::gChkBundleIdentifier(QStringLiteral("/usr"), QStringLiteral("a.b")));
}

TEST(Bridges, AnimatedResizeKeepsLeftAndTopEdges)
{
    QWidget window;
    window.setGeometry(100, 300, 400, 300);
    QPropertyAnimation* anim = platform::DoAnime(&window, 600, 200);
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(anim->duration(), 400);
    EXPECT_EQ(anim->startValue().toRect(), QRect(100, 300, 400, 300));
    EXPECT_EQ(anim->endValue().toRect(), QRect(100, 300, 600, 200));
    anim->setCurrentTime(anim->duration());
    EXPECT_EQ(window.geometry(), QRect(100, 300, 600, 200));
    EXPECT_EQ(platform::DoAnime(nullptr, 1, 1), nullptr);
}

TEST(Bridges, MenuOnStateMarksTheItem)
{
    QAction item(QStringLiteral("Kovara mini"));
    platform::gSetMenuOnStateImage(&item, true);
    EXPECT_TRUE(item.isChecked());
    EXPECT_FALSE(item.icon().isNull()) << "diamond for a minimised window";
    platform::gSetMenuOnStateImage(&item, false);
    EXPECT_TRUE(item.isChecked());
    EXPECT_TRUE(item.icon().isNull());
    platform::gSetMenuOnStateImage(nullptr, true);
}

} // namespace
