/*
 * Tests the folder tree inside the main window, over a home folder from WindowTestHome whose
 * desktop holds Shots (with Day1 inside) and Albums. Folders are listed off the main thread, so
 * each test waits on the tree controller's waitForListings before reading rows. Choosing a row is
 * reported through folderChosen; the toolbar's reload is reported through folderCleared and
 * rebuilds the tree.
 */
#include "core/globals.h"
#include "browser/folderrow.h"
#include "browser/foldertree.h"
#include "browser/foldertreecontroller.h"
#include "browser/foldertreehost.h"
#include "mainwindow/browsercontroller.h"
#include "mainwindow/window1.h"
#include "support/windowtesthome.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

namespace {

// The window's tree over a home folder of our own with a desktop in it.
class Window1TreeTest : public fixture::WindowTestHome {
protected:
    void SetUp() override
    {
        WindowTestHome::SetUp();
        // If the base setup failed fatally, no folders are made under a home that may not exist.
        if (HasFatalFailure())
            return;
        QDir().mkpath(homePath("Desktop/Shots/Day1"));
        QDir().mkpath(homePath("Desktop/Albums"));
        gPref[prefSplitX] = 200;
    }
    QString desktop(const QString& rel) const { return homePath("Desktop/" + rel); }
};

// Searches only the direct children of parent and returns the first row whose name column matches;
// returns null when there is none.
QTreeWidgetItem* rowNamed(QTreeWidgetItem* parent, const QString& name)
{
    for (int i = 0; i < parent->childCount(); ++i) {
        if (parent->child(i)->text(FolderRow::colName) == name)
            return parent->child(i);
    }
    return nullptr;
}

TEST_F(Window1TreeTest, OpensWithTheDesktopTreeAndReportsChosenFolders)
{
    Window1* w = Window1::instance();
    auto* tree = qobject_cast<FolderTree*>(w->FolderList());
    ASSERT_NE(tree, nullptr);
    // The desktop is listed off the main thread.
    FolderTreeController& controller = w->browser().treeHost().controller();
    controller.waitForListings();
    QTreeWidgetItem* root = tree->rootRow();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->text(FolderRow::colName), "デスクトップ");
    EXPECT_TRUE(root->isExpanded());
    ASSERT_GE(root->childCount(), 2);
    // The last of the desktop's rows is Shots, so Shots comes after Albums.
    EXPECT_EQ(root->child(root->childCount() - 1)->text(FolderRow::colName), "Shots");

    QSignalSpy chosen(w, &Window1::folderChosen);
    QSignalSpy cleared(w, &Window1::folderCleared);
    // Selecting a row emits folderChosen once, with the folder's full path.
    tree->selectRow(rowNamed(root, "Shots"));
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen.at(0).at(0).toString(), desktop("Shots"));

    // Reloading from the toolbar empties the grid and rebuilds the tree.
    w->toolbarAction(610)->trigger();
    // Tag 610 emits folderCleared and drops the selection; the tree is rebuilt asynchronously, so
    // the test waits again before it looks for Albums.
    EXPECT_EQ(cleared.size(), 1);
    EXPECT_EQ(tree->selectedRow(), nullptr);
    controller.waitForListings();
    EXPECT_NE(rowNamed(tree->rootRow(), "Albums"), nullptr);

    closeWindow(w);
}

} // namespace
