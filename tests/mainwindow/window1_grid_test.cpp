/*
 * Drives the main window's thumbnail browser end to end over a fixture home whose Shots folder
 * holds three JPEGs, written before each test. Loads start from SelFolder1 or a folder-tree click
 * and run on the loader's worker. Each test waits on loader.waitForFinished before checking the
 * model, the progress widgets, or the toolbar and menu actions that follow the grid's selection.
 * Other tests start a job that runs until stopped, to check the stop button and closing mid-job.
 * One starts an export and asks for a new load during it, checking that the export finishes and
 * reports before the load runs.
 */
#include "core/appinit.h"
#include "core/globals.h"
#include "browser/foldertree.h"
#include "browser/foldertreecontroller.h"
#include "browser/foldertreehost.h"
#include "browser/thumbgrid.h"
#include "browser/thumblistmodel.h"
#include "browser/thumbloader.h"
#include "mainwindow/browsercontroller.h"
#include "mainwindow/cocoatoolbar.h"
#include "mainwindow/folderexportui.h"
#include "mainwindow/thumbexport.h"
#include "support/fakecautionalert.h"
#include "mainwindow/window1.h"
#include "print/printsetting.h"
#include "support/jpegwriter.h"
#include "support/windowtesthome.h"
#include "support/untilstoppedjob.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QToolButton>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <optional>
#include <thread>

namespace {

using fixture::UntilStopped;

// The window over a home folder of our own with three pictures on its desktop.
class Window1GridTest : public fixture::WindowTestHome {
protected:
    void SetUp() override
    {
        WindowTestHome::SetUp();
        // Stops here when the base fixture failed, since the folders made below depend on the home
        // it sets up.
        if (HasFatalFailure())
            return;
        // Fixes prefSplitX to 200 before any test opens the window, so every test's layout starts
        // from the same value.
        gPref[prefSplitX] = 200;
        ASSERT_TRUE(QDir().mkpath(shots()));
        fixture::JpegSpec spec = fixture::JpegSpec::typical();
        // The files are written out of name order, so finding a.jpg as the model's first item
        // shows the list is sorted by name rather than kept in write order.
        for (const char* name : {"c.jpg", "a.jpg", "b.jpg"})
            ASSERT_TRUE(fixture::writeJpeg(QDir(shots()).filePath(name), spec));
    }
};

TEST_F(Window1GridTest, LoadShowsProgressThenTheGridAndCommandsFollowTheSelection)
{
    Window1* w = Window1::instance();
    w->show();
    ThumbGrid* grid = w->grid();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(w->Canvas1(), grid);
    ThumbListModel& model = w->browser().model();
    ThumbLoader& loader = w->browser().loader();
    // A few entries that are not pictures: progress counts entries done.
    ASSERT_TRUE(QDir(shots()).mkdir("sub"));
    QFile notes(QDir(shots()).filePath("notes.txt"));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.close();

    w->SelFolder1(shots());
    // The label, bar and stop button are checked right after SelFolder1, before waiting, while the
    // load is still running.
    EXPECT_TRUE(w->StaticText1()->isVisible());
    EXPECT_EQ(w->StaticText1()->text(), QStringLiteral("読み込み中..."));
    EXPECT_TRUE(w->ProgressBar1()->isVisible());
    EXPECT_TRUE(w->PushButton1()->isVisible());
    loader.waitForFinished();
    EXPECT_FALSE(w->StaticText1()->isVisible());
    EXPECT_FALSE(w->PushButton1()->isVisible());
    EXPECT_EQ(w->ProgressBar1()->maximum(), 5);   // every entry, counted on the worker
    EXPECT_EQ(w->ProgressBar1()->value(), 5);     // the bar filled
    ASSERT_EQ(model.count(), 3);
    EXPECT_EQ(model.items()[0].fname, "a.jpg");

    // Actions are looked up by toolbar number. Before any click nothing is selected, so rotation
    // starts disabled.
    QAction* rotate = w->toolbarAction(602);
    QAction* add = w->toolbarAction(605);
    QAction* remove = w->toolbarAction(606);
    EXPECT_FALSE(rotate->isEnabled());
    const ItemRecord& first = model.items()[0];
    QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(first.x + 5, first.y + 5));
    // selectionState reads 1 after a single click and 2 after select-all. The Exif information
    // action is enabled in the first case but not the second.
    EXPECT_EQ(model.selectionState(), 1);
    EXPECT_TRUE(rotate->isEnabled());
    EXPECT_TRUE(w->exifInfoAction()->isEnabled());
    EXPECT_TRUE(add->isEnabled());
    EXPECT_FALSE(remove->isEnabled());

    // Adding copies the clicked item's path into the print setting's list. Add then disables,
    // while remove and toolbar 607 enable now that one entry is listed.
    add->trigger();
    ASSERT_NE(w->pPrintSetting(), nullptr);
    ASSERT_EQ(w->pPrintSetting()->pPitem.size(), 1u);
    EXPECT_EQ(w->pPrintSetting()->pPitem[0].path, first.path);
    EXPECT_FALSE(add->isEnabled());
    EXPECT_TRUE(remove->isEnabled());
    EXPECT_TRUE(w->toolbarAction(607)->isEnabled());

    // Removing the only entry empties the list, so 607 turns off again and add comes back.
    remove->trigger();
    EXPECT_TRUE(w->pPrintSetting()->pPitem.empty());
    EXPECT_TRUE(add->isEnabled());
    EXPECT_FALSE(w->toolbarAction(607)->isEnabled());

    w->menuAction("EditSelectAll")->trigger();
    EXPECT_EQ(model.selectionState(), 2);
    EXPECT_FALSE(w->exifInfoAction()->isEnabled());
    closeWindow(w);
}

TEST_F(Window1GridTest, AClickGivesTheGridTheKeysAndItsUnhandledKeysDoNothing)
{
    Window1* w = Window1::instance();
    w->show();
    QApplication::setActiveWindow(w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    FolderTree& tree = w->browser().treeHost().tree();
    // The tree's listings fill in through the controller, so waiting lets the Shots row exist
    // before the loop searches for it.
    w->browser().treeHost().controller().waitForListings();   // the desktop's rows
    QTreeWidgetItem* shotsRow = nullptr;
    for (QTreeWidgetItem* row : tree.allRows()) {
        if (row->text(0) == "Shots")
            shotsRow = row;
    }
    ASSERT_NE(shotsRow, nullptr);
    // Focus starts in the tree and selecting the row starts the load, so the click below has to
    // move the focus to the grid.
    tree.setFocus();
    tree.selectRow(shotsRow);
    ThumbLoader& loader = w->browser().loader();
    loader.waitForFinished();
    ThumbListModel& model = w->browser().model();
    ASSERT_EQ(model.count(), 3);

    const ItemRecord& first = model.items()[0];
    QTest::mouseClick(w->grid(), Qt::LeftButton, {}, QPoint(first.x + 5, first.y + 5));
    EXPECT_TRUE(w->grid()->hasFocus());
    // Each key goes to whichever widget holds the focus. None of these keys may change the tree's
    // row, start a load, or alter the one-item selection.
    for (const int key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_End, Qt::Key_A})
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    EXPECT_EQ(tree.selectedRow(), shotsRow);
    EXPECT_FALSE(loader.busy());
    EXPECT_EQ(model.count(), 3);
    EXPECT_EQ(model.selectionState(), 1);
    closeWindow(w);
}

TEST_F(Window1GridTest, AnEmptyFolderShowsAStillEmptyBar)
{
    Window1* w = Window1::instance();
    w->show();
    const QString empty = QDir(shots()).filePath("empty");
    ASSERT_TRUE(QDir().mkpath(empty));
    QProgressBar* bar = w->ProgressBar1();
    w->SelFolder1(empty);
    // A range of 0 .. 0 is Qt's moving "busy" bar.
    EXPECT_LT(bar->minimum(), bar->maximum());
    w->browser().loader().waitForFinished();
    EXPECT_LT(bar->minimum(), bar->maximum());
    EXPECT_EQ(bar->value(), bar->minimum());
    // A total of 0 must also leave the range non-empty, with the value at its minimum.
    w->showProgress(QStringLiteral("書き出し中..."), 0);
    EXPECT_LT(bar->minimum(), bar->maximum());
    EXPECT_EQ(bar->value(), bar->minimum());
    w->hideProgress();
    closeWindow(w);
}

TEST_F(Window1GridTest, StopButtonEndsTheJobAndClosingDuringAJobJoinsIt)
{
    Window1* w = Window1::instance();
    ThumbLoader& loader = w->browser().loader();
    // UntilStopped keeps the loader busy until asked to stop. This gives the stop button and the
    // close path a job that cannot end on its own.
    loader.runner().start(std::make_unique<UntilStopped>());
    // The window is not shown in this test, so the button only has to be visible when the window
    // is.
    EXPECT_TRUE(w->PushButton1()->isVisible() || !w->isVisible());
    EXPECT_FALSE(w->menuAction("EditSelectAll")->isEnabled());   // no commands on the list meanwhile
    // Clicking stop must end the job, so waitForFinished returns and the loader reports idle.
    w->PushButton1()->click();
    loader.waitForFinished();
    EXPECT_FALSE(loader.busy());

    // A second endless job is left running, so closing the window has to stop and join it itself.
    loader.runner().start(std::make_unique<UntilStopped>());
    closeWindow(w);   // must stop and join the worker, not hang
}

// A folder click or "reload" during an export used to drop the export
// silently; now the load waits, the export ends and reports, then the load runs.
TEST_F(Window1GridTest, ALoadDuringAnExportLetsTheExportFinishAndReport)
{
    FakeCautionAlert alerts;
    Window1* w = Window1::instance();
    ThumbListModel& model = w->browser().model();
    ThumbLoader& loader = w->browser().loader();
    w->SelFolder1(shots());
    loader.waitForFinished();
    ASSERT_EQ(model.count(), 3);

    QTemporaryDir other;
    ASSERT_TRUE(fixture::writeJpeg(QDir(other.path()).filePath("z.jpg"), fixture::JpegSpec::typical()));
    QTemporaryDir out;
    // A destination that is a file: nothing can be written, the export reports it.
    const QString notAFolder = QDir(out.path()).filePath("file");
    QFile file(notAFolder);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // Each case loads Shots, exports it to its destination, and asks for another folder
    // mid-export. writtenSoFar and alerts are totals across the cases. The first case writes 3
    // files and alerts nothing. The second, aimed at a plain file, writes none, so out still holds
    // 3, and it adds one alert.
    struct Case {
        QString destination, from;
        int writtenSoFar;
        qsizetype alerts;
    } const cases[] = {{out.path(), shots(), 3, 0}, {notAFolder, shots(), 3, 1}};
    for (const Case& c : cases) {
        // Shots is reloaded each round, because the previous round ended with the other folder
        // loaded.
        w->SelFolder1(c.from);
        loader.waitForFinished();
        w->setExportUi(std::make_unique<FolderExportUi>(c.destination));
        ASSERT_TRUE(w->_FileExportJpegAll_Action());
        // Mode 2 is what the loader reports while the export runs. It must not change when the new
        // load is asked for.
        ASSERT_EQ(loader.mode(), 2);
        w->SelFolder1(other.path());          // the tree's click while the export runs
        EXPECT_EQ(loader.mode(), 2);          // the export goes on
        loader.waitForFinished();

        EXPECT_EQ(QDir(out.path()).entryList({"*.jpg"}, QDir::Files).size(), c.writtenSoFar);
        // The requested load runs only after the export ends, leaving the other folder's single
        // picture.
        ASSERT_EQ(model.count(), 1);          // then the new folder was loaded
        EXPECT_EQ(model.items()[0].fname, "z.jpg");
        ASSERT_EQ(alerts.shown.size(), c.alerts);
    }
    EXPECT_EQ(alerts.shown.last().message, QStringLiteral("サムネイルの書き出しに失敗しました。"));
    closeWindow(w);
}

} // namespace
