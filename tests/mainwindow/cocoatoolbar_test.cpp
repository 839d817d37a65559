#include "mainwindow/cocoatoolbar.h"
#include "mainwindow/mapappfinder.h"
#include "mainwindow/toolbarcustomizedialog.h"
#include "mainwindow/toolbaritems.h"

#include <QListWidget>
#include <QMainWindow>
#include <QToolButton>
#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {
// Stands for the commands' owners: one action per tag, 608 with its menu caption.
struct ToolbarFixture : ::testing::Test {
    QMainWindow window;
    // Declared before `bar` because the bar's constructor already calls the lookup, which reads
    // `commands`.
    std::map<int, std::unique_ptr<QAction>> commands = [] {
        std::map<int, std::unique_ptr<QAction>> m;
        for (int tag = 601; tag <= 610; ++tag)
            m[tag] = std::make_unique<QAction>(tag == 608 ? "プリント..." : "");
        return m;
    }();
    QAction* menuPrint = commands[608].get();
    // Given the window as parent. The window then owns the bar, so the test never deletes it.
    CocoaToolBar* bar = new CocoaToolBar(&window, [this](int tag) {
        const auto it = commands.find(tag);
        return it == commands.end() ? nullptr : it->second.get();
    });
};
} // namespace

TEST_F(ToolbarFixture, BuildsTheNamedToolbarWithTextUnderIcons)
{
    EXPECT_EQ(bar->objectName(), "MySampleToolbar");
    EXPECT_EQ(bar->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    for (const ToolbarItems::ItemDef& d : ToolbarItems::table()) {
        QAction* a = bar->itemAction(d.tag);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->iconText(), QString::fromUtf8(d.label));
        EXPECT_EQ(a->toolTip(), QString::fromUtf8(d.toolTip));
        EXPECT_FALSE(a->icon().isNull()) << d.tag;
    }
}

TEST_F(ToolbarFixture, SharesTheMenuActionAndKeepsItsMenuCaption)
{
    EXPECT_EQ(bar->itemAction(608), menuPrint);
    EXPECT_EQ(menuPrint->text(), "プリント...");
    // The toolbar label has no ellipsis, while the menu caption keeps its own.
    EXPECT_EQ(menuPrint->iconText(), "プリント");
    // The toolbar makes no actions of its own: a tag without a command has no item.
    commands.erase(610);
    CocoaToolBar partial(&window, [this](int tag) {
        const auto it = commands.find(tag);
        return it == commands.end() ? nullptr : it->second.get();
    });
    EXPECT_EQ(partial.itemAction(604), commands[604].get());
    EXPECT_EQ(partial.itemAction(610), nullptr);
    partial.applyLayout({"My ListReload Toolbar Item", "My Exif Toolbar Item"});
    // The reload identifier is dropped because tag 610 has no action, so only the Exif item is
    // kept.
    EXPECT_EQ(partial.layoutIdentifiers(), QStringList{"My Exif Toolbar Item"});
}

TEST_F(ToolbarFixture, DefaultLayoutPlacesItemsSpacesAndFlexibleSpace)
{
    bar->applyLayout(ToolbarItems::defaultIdentifiers());
    EXPECT_EQ(bar->layoutIdentifiers(), ToolbarItems::defaultIdentifiers());
    // At 1000 pixels wide the flexible space has room to push item 609 more than 200 pixels away
    // from 608.
    window.resize(1000, 400);
    window.show();
    for (int tag = 601; tag <= 609; ++tag)
        EXPECT_NE(bar->itemButton(tag), nullptr) << tag;
    EXPECT_EQ(bar->itemButton(610), nullptr);
    // The flexible space pushes preferences to the right end.
    EXPECT_GT(bar->itemButton(609)->x(), bar->itemButton(608)->x() + 200);
    // A fixed space separates page setup from rotate left.
    EXPECT_GT(bar->itemButton(602)->x() - bar->itemButton(601)->geometry().right(), 10);
}

TEST_F(ToolbarFixture, RelayoutReplacesTheArrangement)
{
    bar->applyLayout(ToolbarItems::defaultIdentifiers());
    bar->applyLayout({"My ListReload Toolbar Item", "My Rotate L Toolbar Item"});
    // The earlier default layout is replaced, not added to: exactly two items are left.
    EXPECT_EQ(bar->actions().size(), 2);
    EXPECT_NE(bar->itemButton(610), nullptr);
    EXPECT_EQ(bar->itemButton(601), nullptr);
    EXPECT_NE(bar->itemAction(601), nullptr);   // still there for the menu
}

TEST(ToolbarCustomizeDialog, OffersUnplacedItemsAndSpacesAndReordersTheChoice)
{
    ToolbarCustomizeDialog dialog(ToolbarItems::defaultIdentifiers());
    // Only reload plus the two kinds of space are left to add.
    EXPECT_EQ(dialog.availableList()->count(), 3);
    EXPECT_EQ(dialog.availableList()->item(0)->text(), "リスト再取得");

    dialog.toolbarList()->setCurrentRow(dialog.toolbarList()->count() - 1);   // 609
    dialog.availableList()->setCurrentRow(0);
    // An item is added after the current toolbar row. With the last row current, reload becomes
    // the last identifier.
    dialog.addSelected();
    QStringList ids = dialog.chosen();
    EXPECT_EQ(ids.last(), "My ListReload Toolbar Item");
    EXPECT_EQ(dialog.availableList()->count(), 2);

    // Moves the chosen item up one place, just before 609's identifier, "My Pref Toolbar Item".
    dialog.moveSelected(-1);
    ids = dialog.chosen();
    EXPECT_EQ(ids[ids.size() - 2], "My ListReload Toolbar Item");
    EXPECT_EQ(ids.last(), "My Pref Toolbar Item");

    dialog.toolbarList()->setCurrentRow(0);
    dialog.removeSelected();
    EXPECT_FALSE(dialog.chosen().contains("My Page Setup Toolbar Item"));
    // Removing page setup puts it back on offer, so two items become three.
    EXPECT_EQ(dialog.availableList()->count(), 3);

    dialog.availableList()->setCurrentRow(dialog.availableList()->count() - 1);   // a space
    dialog.addSelected();
    dialog.addSelected();
    // Adding a space twice leaves three items on offer, because spaces never leave the list.
    EXPECT_EQ(dialog.availableList()->count(), 3);   // spaces stay on offer

    dialog.resetToDefault();
    EXPECT_EQ(dialog.chosen(), ToolbarItems::defaultIdentifiers());
}

TEST_F(ToolbarFixture, GlobeGoesOnlyOnAnItemThatIsOnTheToolbar)
{
    bar->applyLayout({"My Rotate L Toolbar Item"});
    const qint64 before = bar->itemAction(606)->icon().cacheKey();
    MapAppFinder::GetGoogleEarthIcon3(*bar);
    // An unchanged cache key shows the icon was left alone while 606 was not placed. Once 606 is
    // placed, the same call changes it.
    EXPECT_EQ(bar->itemAction(606)->icon().cacheKey(), before);
    bar->applyLayout(ToolbarItems::defaultIdentifiers());
    MapAppFinder::GetGoogleEarthIcon3(*bar);
    EXPECT_NE(bar->itemAction(606)->icon().cacheKey(), before);
}
