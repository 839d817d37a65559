// The picture marks of the folder tree as the window shows them, after
// reloads from the menu, with the picture test on its real worker threads.
#include "core/globals.h"
#include "browser/folderrow.h"
#include "browser/foldertree.h"
#include "browser/foldertreecontroller.h"
#include "browser/foldertreehost.h"
#include "mainwindow/browsercontroller.h"
#include "mainwindow/window1.h"
#include "support/jpegwriter.h"
#include "support/windowtesthome.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

const QStringList kPictureFolders{"Alpha", "Beta", "Gamma"};

// Three desktop folders, each holding one camera picture, and picture
// folders marked. Two large folders of unreadable pictures come first in
// the tree and keep both readers busy for a while, so that the three marks
// come back after the rebuilt tree has been painted, as they do with camera
// files on a real disk; a small folder alone is often read before the
// window gets round to painting, which hid the fault.
class Window1FolderMarksTest : public fixture::WindowTestHome {
protected:
    void SetUp() override
    {
        WindowTestHome::SetUp();
        if (HasFatalFailure())
            return;
        gPref[prefSplitX] = 200;
        gPref[prefMarkGxFolder] = 1;
        const fixture::JpegSpec spec = fixture::JpegSpec::typical();
        for (const QString& name : kPictureFolders) {
            const QString folder = homePath("Desktop/" + name);
            ASSERT_TRUE(QDir().mkpath(folder));
            ASSERT_TRUE(fixture::writeJpeg(QDir(folder).filePath("IMG_0001.JPG"), spec));
        }
        for (const QString& name : {QString("0 Scans"), QString("1 Scans")}) {
            const QDir folder(homePath("Desktop/" + name));
            ASSERT_TRUE(folder.mkpath("."));
            for (int i = 0; i < 3000; ++i) {
                QFile f(folder.filePath(QString("scan%1.jpg").arg(i, 4, 10, QChar('0'))));
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.write("\xFF\xD8\xFF\xE0 not a picture");
            }
        }
        // A folder without pictures, whose name stays black.
        ASSERT_TRUE(QDir().mkpath(homePath("Desktop/Notes")));
    }
};

// The item of the window's own menu bar, as the user reaches it.
QAction* menuItem(QMenuBar* bar, const QString& menuTitle, const QString& caption)
{
    for (QAction* top : bar->actions()) {
        if (!top->menu() || top->text() != menuTitle)
            continue;
        for (QAction* item : top->menu()->actions()) {
            if (item->text() == caption)
                return item;
        }
    }
    return nullptr;
}

QList<QTreeWidgetItem*> desktopRows(const FolderTree& tree, const QStringList& names)
{
    QList<QTreeWidgetItem*> rows;
    QTreeWidgetItem* root = tree.rootRow();
    for (int i = 0; root && i < root->childCount(); ++i) {
        if (names.contains(root->child(i)->text(FolderRow::colName)))
            rows.append(root->child(i));
    }
    return rows;
}

bool allMarked(const QList<QTreeWidgetItem*>& rows)
{
    return std::all_of(rows.begin(), rows.end(), [](const QTreeWidgetItem* row) {
        return row->text(FolderRow::colMark) == FolderRow::markPictures;
    });
}

// What is on screen in the row's name (the window's backing store, not a
// fresh rendering): whether some of its text is in the mark colour, blue.
bool showsMarkColour(FolderTree& tree, QTreeWidgetItem* row)
{
    QWidget* top = tree.window();
    QWindow* window = top->windowHandle();
    if (!window)
        return false;
    const QRect cell = tree.visualItemRect(row);
    const QPoint at = tree.viewport()->mapTo(top, cell.topLeft());
    const QImage shot = window->screen()
                            ->grabWindow(window->winId(), at.x(), at.y(), cell.width(), cell.height())
                            .toImage();
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            if (c.blue() > 150 && c.red() < 90 && c.green() < 90)
                return true;
        }
    }
    return false;
}

bool allShowMarkColour(FolderTree& tree, const QList<QTreeWidgetItem*>& rows)
{
    return std::all_of(rows.begin(), rows.end(),
                       [&](QTreeWidgetItem* row) { return showsMarkColour(tree, row); });
}

TEST_F(Window1FolderMarksTest, ReloadFromTheMenuShowsEveryPictureFolderMarked)
{
    Window1* w = Window1::instance();
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    auto* tree = qobject_cast<FolderTree*>(w->FolderList());
    ASSERT_NE(tree, nullptr);
    QAction* reload = menuItem(w->menuBar(), "表示", "フォルダーリストを再取得");
    ASSERT_NE(reload, nullptr);

    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        reload->trigger();
        // The desktop is listed off the main thread.
        w->browser().treeHost().controller().waitForListings();
        const QList<QTreeWidgetItem*> rows = desktopRows(*tree, kPictureFolders);
        ASSERT_EQ(rows.size(), kPictureFolders.size());
        ASSERT_TRUE(QTest::qWaitFor([&] { return allMarked(rows); }, 30000));
        EXPECT_TRUE(QTest::qWaitFor([&] { return allShowMarkColour(*tree, rows); }, 5000));
        const QList<QTreeWidgetItem*> plain = desktopRows(*tree, {"Notes"});
        ASSERT_EQ(plain.size(), 1);
        EXPECT_FALSE(showsMarkColour(*tree, plain.first()));
    }

    closeWindow(w);
}

} // namespace
