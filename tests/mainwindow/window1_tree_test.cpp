#include "core/globals.h"
#include "browser/folderrow.h"
#include "browser/foldertree.h"
#include "mainwindow/window1.h"
#include "support/scopedenv.h"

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
class Window1TreeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home_.isValid());
        homeEnv_.emplace("HOME", QFile::encodeName(home_.path()));
        configEnv_.emplace("XDG_CONFIG_HOME", QFile::encodeName(home_.filePath("config")));
        QDir().mkpath(home_.filePath("Desktop/Shots/Day1"));
        QDir().mkpath(home_.filePath("Desktop/Albums"));
        gPref[prefWinLeft] = gPref[prefWinTop] = gPref[prefWinWidth] = gPref[prefWinHeight] = 0;
        gPref[prefSplitX] = 200;
        gPref[prefMarkGxFolder] = 0;
        gPref[prefCamAutoSelect] = 0;
        gPref[prefCamEject] = 0;
    }
    QString desktop(const QString& rel) const { return home_.filePath("Desktop/" + rel); }

private:
    fixture::ScopedPrefs prefs_;
    QTemporaryDir home_;
    std::optional<fixture::ScopedEnv> homeEnv_;
    std::optional<fixture::ScopedEnv> configEnv_;
};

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
    QTreeWidgetItem* root = tree->rootRow();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->text(FolderRow::colName), "デスクトップ");
    EXPECT_TRUE(root->isExpanded());
    ASSERT_GE(root->childCount(), 2);
    EXPECT_EQ(root->child(root->childCount() - 1)->text(FolderRow::colName), "Shots");

    QSignalSpy chosen(w, &Window1::folderChosen);
    QSignalSpy cleared(w, &Window1::folderCleared);
    tree->selectRow(rowNamed(root, "Shots"));
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen.at(0).at(0).toString(), desktop("Shots"));

    // Reloading from the toolbar empties the grid and rebuilds the tree.
    w->toolbarAction(610)->trigger();
    EXPECT_EQ(cleared.size(), 1);
    EXPECT_EQ(tree->selectedRow(), nullptr);
    EXPECT_NE(rowNamed(tree->rootRow(), "Albums"), nullptr);

    QPointer<Window1> guard(w);
    w->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
}

} // namespace
