/*
 * Tests drive the main window through what it exposes: the single instance, the shared menu bar's
 * actions, toolbar tags, the progress strip, the frame and splitter kept in gPref, and the
 * minimised state. Each test runs with the preferences held by a scoped fixture and with a scratch
 * XDG_CONFIG_HOME, so a stored toolbar arrangement or frame from one test does not reach the next.
 * A test that takes Window1::instance() ends with closeWindow, which asserts that the window has
 * been deleted. The next instance() call is then expected to build a new window from gPref, as the
 * splitter test checks.
 */
#include "core/globals.h"
#include "app/menubar.h"
#include "mainwindow/window1.h"
#include "support/scopedenv.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

// Closes and disposes of the window at the end of a test.
void closeWindow(Window1* w)
{
    // The QPointer becomes null once the window is destroyed. After close() and delivery of the
    // posted DeferredDelete events, the assertion therefore passes only if closing has led to the
    // window's deletion.
    QPointer<Window1> guard(w);
    w->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(guard.isNull());
}

class Window1Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Windows keep their toolbar arrangement in the preferences folder.
        ASSERT_TRUE(config_.isValid());
        // The window reads these values when it is built, so tests that need another frame or
        // splitter write gPref before constructing Window1.
        gPref[prefWinLeft] = gPref[prefWinTop] = gPref[prefWinWidth] = gPref[prefWinHeight] = 0;
        gPref[prefSplitX] = 200;
    }
private:
    // Members are initialised in declaration order, so config_ exists before configEnv_ reads its
    // path. They are destroyed in reverse order, which puts the environment variable back before
    // the scratch folder goes.
    fixture::ScopedPrefs prefs_;
    QTemporaryDir config_;
    fixture::ScopedEnv configEnv_{"XDG_CONFIG_HOME", QFile::encodeName(config_.path())};
};

TEST_F(Window1Test, OpensWithTitleMenusAndHiddenProgress)
{
    Window1* w = Window1::instance();
    EXPECT_EQ(Window1::instance(), w) << "one main window";
    w->show();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Kovara mini"));

    QStringList titles;
    for (QAction* a : w->menuBar()->actions())
        if (a->isVisible())
            titles << a->text();
    // Only visible menu titles are collected, and the comparison checks both their order and their
    // count.
    EXPECT_EQ(titles, (QStringList{"ファイル", "編集", "表示", "操作", "ウィンドウ", "ヘルプ"}));

    EXPECT_FALSE(w->StaticText1()->isVisible());
    EXPECT_FALSE(w->ProgressBar1()->isVisible());
    EXPECT_FALSE(w->PushButton1()->isVisible());
    EXPECT_TRUE(w->ScrollBarV()->isVisible());
    EXPECT_TRUE(w->Canvas1()->isVisible());
    EXPECT_TRUE(w->FolderList()->isVisible());
    EXPECT_GE(w->Canvas1()->width(), 511);
    // The grid's left edge in central-widget coordinates equals the splitter position that SetUp
    // stored, 200.
    EXPECT_EQ(w->Canvas1()->mapTo(w->centralWidget(), QPoint()).x(), 200);
    closeWindow(w);
}

TEST_F(Window1Test, MenusFollowTheSelectionState)
{
    Window1 w;
    CommandInputs state;
    state.hasPrintSetting = true;
    // The lambda reads state by reference, so each SetBtnStat call sees the fields changed just
    // before it.
    w.setStateSource([&state] { return state; });
    MenuBar1* bar = MenuBar1::instance();

    // Nothing loaded.
    EXPECT_FALSE(bar->EditSelectAll()->isEnabled());
    EXPECT_FALSE(bar->ThmbL()->isEnabled());
    EXPECT_FALSE(bar->ThmbAdd()->isEnabled());
    // hasPrintSetting is true, yet print setup stays off while nothing is loaded; page setup is on
    // regardless.
    EXPECT_FALSE(bar->FilePrintSetup()->isEnabled());
    EXPECT_TRUE(bar->FilePageSetup()->isEnabled());

    // A folder with items, one of them selected and not yet listed.
    state.itemCount = 4;
    // printStat 0 with one selected item means that item is not in the print list yet: adding is
    // on and removing is off.
    state.printStat = 0;
    w.SetBtnStat(1);
    EXPECT_TRUE(bar->EditSelectAll()->isEnabled());
    EXPECT_TRUE(bar->ThmbL()->isEnabled());
    EXPECT_TRUE(bar->ThmbR()->isEnabled());
    EXPECT_TRUE(w.exifInfoAction()->isEnabled());
    EXPECT_TRUE(bar->ThmbAdd()->isEnabled());
    EXPECT_FALSE(bar->ThmbRemove()->isEnabled());

    // Several selected, some listed.
    state.printStat = 2;
    state.printListCount = 1;
    w.SetBtnStat(2);
    EXPECT_FALSE(w.exifInfoAction()->isEnabled());
    EXPECT_TRUE(bar->ThmbAdd()->isEnabled());
    EXPECT_TRUE(bar->ThmbRemove()->isEnabled());
    EXPECT_TRUE(bar->FilePrintSetup()->isEnabled());
    EXPECT_FALSE(bar->FilePrint()->isEnabled());

    // Selection cleared.
    state.printStat = -1;
    w.SetBtnStat(0);
    EXPECT_FALSE(bar->ThmbL()->isEnabled());
    EXPECT_FALSE(bar->ThmbAdd()->isEnabled());
    EXPECT_FALSE(bar->ThmbRemove()->isEnabled());
    EXPECT_TRUE(bar->EditSelectAll()->isEnabled());
}

TEST_F(Window1Test, ToolbarTagsShareTheMenuActions)
{
    Window1 w;
    MenuBar1* bar = MenuBar1::instance();
    // Each tag returns the very QAction of its menu command, so enabling a menu item also enables
    // its toolbar item. Tag 604 is the window's own Exif action, and tag 611 lies past the last
    // tag, so it gives null.
    EXPECT_EQ(w.toolbarAction(601), bar->FilePageSetup());
    EXPECT_EQ(w.toolbarAction(602), bar->ThmbL());
    EXPECT_EQ(w.toolbarAction(603), bar->ThmbR());
    EXPECT_EQ(w.toolbarAction(604), w.exifInfoAction());
    EXPECT_EQ(w.toolbarAction(605), bar->ThmbAdd());
    EXPECT_EQ(w.toolbarAction(606), bar->ThmbRemove());
    EXPECT_EQ(w.toolbarAction(607), bar->FilePrintSetup());
    EXPECT_EQ(w.toolbarAction(608), bar->FilePrint());
    EXPECT_EQ(w.toolbarAction(609), bar->EditPref());
    EXPECT_EQ(w.toolbarAction(610), bar->item("ViewReload"));
    EXPECT_EQ(w.toolbarAction(611), nullptr);
    EXPECT_EQ(w.menuAction("WinWindow1"), bar->WinWindow1());
}

TEST_F(Window1Test, StopButtonAsksToStop)
{
    Window1 w;
    QSignalSpy spy(&w, &Window1::stopClicked);
    // showProgress makes the label and the stop button visible once the window is shown;
    // hideProgress hides the button again.
    w.showProgress(QStringLiteral("読み込み中..."), 10);
    w.show();
    EXPECT_TRUE(w.PushButton1()->isVisible());
    EXPECT_EQ(w.StaticText1()->text(), QStringLiteral("読み込み中..."));
    QTest::mouseClick(w.PushButton1(), Qt::LeftButton);
    EXPECT_EQ(spy.count(), 1);
    w.hideProgress();
    EXPECT_FALSE(w.PushButton1()->isVisible());
}

TEST_F(Window1Test, ClosingStoresFrameAndSplitterAndTheNextWindowRestoresThem)
{
    Window1* w = Window1::instance();
    w->show();
    w->setGeometry(QRect(120, 90, 900, 650));
    w->ResizeSeparatePos(260);
    // The geometry is read only after events are processed, so the frame that the window system
    // applied is the one compared.
    QApplication::processEvents();
    bool closingSeen = false;
    QObject::connect(w, &Window1::closing, [&closingSeen] { closingSeen = true; });
    const QRect frame = w->geometry();
    closeWindow(w);

    EXPECT_TRUE(closingSeen);
    // The position is compared with the applied frame, while the size is compared with the
    // requested 900×650.
    EXPECT_EQ(gPref[prefWinLeft], frame.left());
    EXPECT_EQ(gPref[prefWinTop], frame.top());
    EXPECT_EQ(gPref[prefWinWidth], 900);
    EXPECT_EQ(gPref[prefWinHeight], 650);
    EXPECT_EQ(gPref[prefSplitX], 260);

    // closeWindow has deleted the first window, so this call builds a new one, which is expected
    // to take its frame and splitter from gPref.
    Window1* again = Window1::instance();
    EXPECT_NE(again, nullptr);
    EXPECT_EQ(again->geometry().size(), QSize(900, 650));
    EXPECT_EQ(again->geometry().topLeft(), frame.topLeft());
    EXPECT_EQ(again->splitX(), 260);
    again->show();
    QApplication::processEvents();
    EXPECT_EQ(again->Canvas1()->mapTo(again->centralWidget(), QPoint()).x(), 260);
    closeWindow(again);
}

TEST_F(Window1Test, StoredSplitterIsClampedToTheWindow)
{
    gPref[prefSplitX] = 5000;
    Window1 w;
    // A stored position of 5000 is clamped to the window width minus 15 minus 99; at a width of
    // 800 that gives 686.
    EXPECT_EQ(w.splitX(), w.width() - 15 - 99);
    w.ResizeSeparatePos(20);
    // The lower bound is 100, so a request for 20 becomes 100.
    EXPECT_EQ(w.splitX(), 100);
}

TEST_F(Window1Test, LayingOutANarrowerWindowKeepsTheGridWithinTheSplittersLimits)
{
    gPref[prefWinWidth] = 1400;
    gPref[prefWinHeight] = 700;
    gPref[prefSplitX] = 1200;
    Window1 w;
    ASSERT_EQ(w.width(), 1400);
    EXPECT_EQ(w.splitX(), 1200);
    w.show();
    // A screen smaller than the stored frame, or a narrowed window.
    w.resize(800, 700);
    QApplication::processEvents();
    // Narrowing the window to 800 clamps the stored 1200 to 800 - 15 - 99 = 686, which keeps the
    // grid at least 99 wide and inside the central widget.
    EXPECT_EQ(w.splitX(), 800 - 15 - 99);
    EXPECT_GE(w.Canvas1()->width(), 99);
    EXPECT_LE(w.Canvas1()->geometry().right(), w.centralWidget()->width());
}

TEST_F(Window1Test, FrameOffEveryScreenOpensAtTheDefaultPlace)
{
    gPref[prefWinLeft] = 9000;
    gPref[prefWinTop] = 9000;
    gPref[prefWinWidth] = 800;
    gPref[prefWinHeight] = 700;   // above the minimum that menu bar and toolbar add to
    // A stored position far off every screen keeps its stored size but is moved elsewhere.
    Window1 w;
    EXPECT_EQ(w.size(), QSize(800, 700));
    EXPECT_LT(w.geometry().left(), 9000);
}

TEST_F(Window1Test, InstalledWidgetsTakeTheirAreas)
{
    Window1 w;
    auto* tree = new QLabel(QStringLiteral("tree"));
    auto* grid = new QLabel(QStringLiteral("grid"));
    w.installFolderTree(tree);
    w.installGrid(grid);
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(w.FolderList(), tree);
    EXPECT_EQ(w.Canvas1(), grid);
    // The grid is 511 wide at a window width of 725 and grows one pixel for each extra pixel of
    // window width.
    EXPECT_EQ(grid->width(), 511 + w.width() - 725);
    w.ResizeSeparatePos(300);
    QApplication::processEvents();
    // With the splitter at 300, the tree is 301 wide and the grid starts at x 300.
    EXPECT_EQ(tree->width(), 301);
    EXPECT_EQ(grid->mapTo(&w, QPoint(0, 0)).x(), 300);
}

TEST_F(Window1Test, ResetPrefsTakesOverTheColours)
{
    Window1 w;
    QSignalSpy spy(&w, &Window1::prefsChanged);
    gPref[prefBkClr] = 0x112233;
    gPref[prefLsClr] = 0x445566;
    // ResetPrefs copies both colours from gPref, then emits prefsChanged exactly once, passing on
    // its argument (true here).
    w.ResetPrefs(true);
    EXPECT_EQ(w.colours().background, 0x112233);
    EXPECT_EQ(w.colours().list, 0x445566);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_TRUE(spy.at(0).at(0).toBool());
}

} // namespace

namespace {

TEST_F(Window1Test, MinimiseAndRestoreMarkTheWindowItem)
{
    Window1 w;
    w.show();
    QAction* item = MenuBar1::instance()->WinWindow1();
    // The window's menu entry is checked without any action in the test.
    EXPECT_TRUE(item->isChecked()) << "the main window's entry is marked from the start";
    EXPECT_FALSE(w.minimizedFlag());

    // Minimising sets the flag and gives the menu entry an icon; restoring clears both and leaves
    // the entry checked; maximising does not set the flag.
    w.setWindowState(Qt::WindowMinimized);
    EXPECT_TRUE(w.minimizedFlag());
    EXPECT_FALSE(item->icon().isNull());

    w.setWindowState(Qt::WindowNoState);
    EXPECT_FALSE(w.minimizedFlag());
    EXPECT_TRUE(item->icon().isNull());
    EXPECT_TRUE(item->isChecked());

    w.setWindowState(Qt::WindowMaximized);
    EXPECT_FALSE(w.minimizedFlag());
}

TEST_F(Window1Test, ShowToolbarItemRenamesItself)
{
    Window1 w;
    // The toolbar is found through its object name, so renaming that object breaks this lookup.
    QToolBar* bar = w.findChild<QToolBar*>(QStringLiteral("MySampleToolbar"));
    ASSERT_NE(bar, nullptr);
    w.show();
    QAction* appear = MenuBar1::instance()->ViewAppear();
    // Each trigger toggles the toolbar's visibility and renames the menu item to the opposite
    // command.
    appear->trigger();
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(appear->text(), QStringLiteral("ツールバーを表示"));
    appear->trigger();
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(appear->text(), QStringLiteral("ツールバーを隠す"));
}

TEST_F(Window1Test, PrintListItemsRunTheirCommandsOnlyWhenEnabled)
{
    Window1 w;
    CommandInputs state;
    state.itemCount = 2;
    state.selection = 1;
    state.printStat = 0;
    w.setStateSource([&state] { return state; });
    EXPECT_TRUE(w.toolbarAction(605)->isEnabled());
    // Adding re-runs the enabling: the source now reports the item listed.
    state.printStat = 1;
    w.toolbarAction(605)->trigger();
    EXPECT_FALSE(w.toolbarAction(605)->isEnabled());
    EXPECT_TRUE(w.toolbarAction(606)->isEnabled());
}

} // namespace
