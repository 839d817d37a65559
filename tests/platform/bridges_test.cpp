#include "platform/bridges.h"

#include <QAction>
#include <gtest/gtest.h>

namespace {

TEST(Bridges, LinuxFilesCarryNoTypeOrCreatorCode)
{
    EXPECT_TRUE(platform::gGetType(QStringLiteral("/etc/hostname")).isEmpty());
    EXPECT_TRUE(platform::gGetCreator(QStringLiteral("/no/such/file")).isEmpty());
    EXPECT_FALSE(platform::gChkBundleIdentifier(QStringLiteral("/usr"), QStringLiteral("a.b")));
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
