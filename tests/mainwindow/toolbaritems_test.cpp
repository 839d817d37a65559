/*
 * Checks the toolbar item table and its lookups. There are ten items with consecutive tags from
 * kFirstTag, found by tag or by identifier ignoring case. The tests also cover the default
 * arrangement against the allowed set, sanitize, and that each fallback picture exists in the
 * compiled-in resources.
 */
#include "mainwindow/toolbaritems.h"

#include <QFile>
#include <gtest/gtest.h>


using namespace ToolbarItems;

TEST(ToolbarItems, TableHoldsTenTagsInOrderWithStoredIdentifiers)
{
    ASSERT_EQ(table().size(), 10u);
    int tag = kFirstTag;
    for (const ItemDef& d : table())
        EXPECT_EQ(d.tag, tag++);
    // With ten consecutive tags, 610 present and 600 absent, the tags run from 601 to 610.
    EXPECT_STREQ(byTag(607)->identifier, "My Print SetupToolbar Item");
    EXPECT_STREQ(byTag(610)->label, "リスト再取得");
    EXPECT_EQ(byTag(600), nullptr);
    EXPECT_EQ(byTag(611), nullptr);
}

TEST(ToolbarItems, IdentifierLookupIgnoresCase)
{
    ASSERT_NE(byIdentifier("my exif toolbar item"), nullptr);
    EXPECT_EQ(byIdentifier("my exif toolbar item")->tag, 604);
    // Lookup ignores case only: a blank more or less is a different identifier.
    EXPECT_EQ(byIdentifier("My Print Setup Toolbar Item"), nullptr);   // the blank matters
    EXPECT_EQ(byIdentifier(kSpaceItem), nullptr);
}

TEST(ToolbarItems, DefaultArrangementLeavesReloadToTheChoice)
{
    const QStringList def = defaultIdentifiers();
    QStringList expected;
    auto id = [](int tag) { return QString::fromUtf8(byTag(tag)->identifier); };
    expected << id(601) << kSpaceItem << id(602) << id(603) << id(604) << kSpaceItem
             << id(605) << id(606) << id(607) << id(608) << kFlexibleSpaceItem << id(609);
    EXPECT_EQ(def, expected);
    EXPECT_FALSE(def.contains(id(610)));
    EXPECT_TRUE(allowedIdentifiers().contains(id(610)));
    EXPECT_EQ(allowedIdentifiers().size(), 12);
}

TEST(ToolbarItems, SanitizeDropsUnknownAndRepeatedItemsButKeepsSpaces)
{
    // The first spelling of an item wins and is returned as stored. Unknown and later repeated
    // items are dropped, while spaces are kept as often as they appear.
    const QStringList in{"my rotate l toolbar item", "nonsense", kSpaceItem, kSpaceItem,
                         "My Rotate L Toolbar Item", kFlexibleSpaceItem, "My Pref Toolbar Item"};
    const QStringList out{"My Rotate L Toolbar Item", kSpaceItem, kSpaceItem,
                          kFlexibleSpaceItem, "My Pref Toolbar Item"};
    EXPECT_EQ(sanitize(in), out);
}

TEST(ToolbarItems, EveryFallbackPictureIsInTheResources)
{
    // Registers the toolbar resources so that fallback paths resolve in this test binary.
    Q_INIT_RESOURCE(toolbar);
    for (const ItemDef& d : table())
        EXPECT_TRUE(QFile::exists(fallbackPath(d))) << d.fallback;
}
