/*
 * Checks the Linux side of the platform bridges: type and creator codes come back empty, a bundle
 * check fails, and the on-state mark is set on a menu action.
 */
#include "platform/bridges.h"

#include <QAction>
#include <gtest/gtest.h>

namespace {

TEST(Bridges, LinuxFilesCarryNoTypeOrCreatorCode)
{
    EXPECT_TRUE(Platform::gGetType(QStringLiteral("/etc/hostname")).isEmpty());
    EXPECT_TRUE(Platform::gGetCreator(QStringLiteral("/no/such/file")).isEmpty());
    EXPECT_FALSE(Platform::gChkBundleIdentifier(QStringLiteral("/usr"), QStringLiteral("a.b")));
}

TEST(Bridges, MenuOnStateMarksTheItem)
{
    QAction item(QStringLiteral("Kovara mini"));
    Platform::gSetMenuOnStateImage(&item, true);
    EXPECT_TRUE(item.isChecked());
    EXPECT_FALSE(item.icon().isNull()) << "diamond for a minimised window";
    Platform::gSetMenuOnStateImage(&item, false);
    // Off keeps the check and only drops the icon.
    EXPECT_TRUE(item.isChecked());
    EXPECT_TRUE(item.icon().isNull());
    Platform::gSetMenuOnStateImage(nullptr, true);
}

} // namespace
