#include "mainwindow/toolbaritems.h"
#include "mainwindow/toolbarenabling.h"

#include <QFile>
#include <gtest/gtest.h>

#include <map>

using namespace ToolbarItems;

TEST(ToolbarItems, TableHoldsTenTagsInOrderWithStoredIdentifiers)
{
    ASSERT_EQ(table().size(), 10u);
    int tag = kFirstTag;
    for (const ItemDef& d : table())
        EXPECT_EQ(d.tag, tag++);
    EXPECT_STREQ(byTag(607)->identifier, "My Print SetupToolbar Item");
    EXPECT_STREQ(byTag(610)->label, "リスト再取得");
    EXPECT_EQ(byTag(600), nullptr);
    EXPECT_EQ(byTag(611), nullptr);
}

TEST(ToolbarItems, IdentifierLookupIgnoresCase)
{
    ASSERT_NE(byIdentifier("my exif toolbar item"), nullptr);
    EXPECT_EQ(byIdentifier("my exif toolbar item")->tag, 604);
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
    const QStringList in{"my rotate l toolbar item", "nonsense", kSpaceItem, kSpaceItem,
                         "My Rotate L Toolbar Item", kFlexibleSpaceItem, "My Pref Toolbar Item"};
    const QStringList out{"My Rotate L Toolbar Item", kSpaceItem, kSpaceItem,
                          kFlexibleSpaceItem, "My Pref Toolbar Item"};
    EXPECT_EQ(sanitize(in), out);
}

TEST(ToolbarItems, EveryFallbackPictureIsInTheResources)
{
    Q_INIT_RESOURCE(toolbar);
    for (const ItemDef& d : table())
        EXPECT_TRUE(QFile::exists(fallbackPath(d))) << d.fallback;
}

namespace {
std::map<int, bool> decided(const ToolbarEnabling::Input& in)
{
    std::map<int, bool> m;
    for (const auto& [tag, on] : ToolbarEnabling::decide(in))
        m[tag] = on;
    return m;
}
} // namespace

TEST(ToolbarEnabling, SelectionItemsFollowTheSelectionState)
{
    struct Case { int n; std::map<int, bool> expected; };
    const Case cases[] = {
        {0, {{602, false}, {603, false}, {604, false}}},
        {1, {{602, true}, {603, true}, {604, true}}},
        {2, {{602, true}, {603, true}, {604, false}}},   // no Exif window for several
    };
    for (const Case& c : cases) {
        const auto m = decided({c.n, true, 0, false, -1});
        for (const auto& [tag, on] : c.expected)
            EXPECT_EQ(m.at(tag), on) << "n=" << c.n << " tag=" << tag;
    }
    const auto unknown = decided({7, true, 0, false, -1});
    EXPECT_FALSE(unknown.contains(602));
    EXPECT_FALSE(unknown.contains(604));
}

TEST(ToolbarEnabling, PrintItemsFollowTheListAndTheConfirmation)
{
    EXPECT_FALSE(decided({1, false, 3, true, 0}).at(607));
    EXPECT_FALSE(decided({1, false, 3, true, 0}).at(608));
    EXPECT_FALSE(decided({1, true, 0, true, 0}).at(607));
    EXPECT_TRUE(decided({1, true, 0, true, 0}).at(608));   // 608 follows the confirmation alone
    EXPECT_TRUE(decided({1, true, 1, false, 0}).at(607));
    EXPECT_FALSE(decided({1, true, 1, false, 0}).at(608));
}

TEST(ToolbarEnabling, ListItemsFollowThePrintStateOfTheSelection)
{
    struct Case { int stat; bool add; bool remove; };
    for (const Case c : {Case{-1, false, false}, Case{0, true, false}, Case{1, false, true},
                         Case{2, true, true}}) {
        const auto m = decided({2, true, 1, false, c.stat});
        EXPECT_EQ(m.at(605), c.add) << c.stat;
        EXPECT_EQ(m.at(606), c.remove) << c.stat;
    }
    for (const int never : {601, 609, 610})
        EXPECT_FALSE(decided({1, true, 1, true, 2}).contains(never));
}
