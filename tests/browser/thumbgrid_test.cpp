/*
 * Drives a shown ThumbGrid over a ThumbListModel that ThumbLoader fills from a temporary folder of
 * six thumbnails, and checks layout, scrolling, painting, mouse selection, the context menu,
 * quarter turns, locking while a job runs and wheel handling. Painting is compared pixel by pixel
 * with reference(), which draws every cell with GridPainter into one full-height image and cuts
 * out the scrolled window. The fixture's members are built in declaration order, so the model
 * exists before the loader and grid that take it. The print settings reach the grid's badges
 * through setListedPaths.
 */
#include "browser/thumbgrid.h"

#include "browser/gridlayout.h"
#include "browser/gridselection.h"
#include "browser/thumblistmodel.h"
#include "browser/thumbloader.h"
#include "browserfixtures.h"
#include "print/printsetting.h"
#include "support/untilstoppedjob.h"

#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <thread>

using namespace gridtest;

namespace {

// Background and selection colours as 0xRRGGBB; reference() and the pixel checks use the same
// values as QColor.
constexpr int kBk = 0xFFFFC0;
constexpr int kSe = 0x3875D7;

// A solid green square, so the tests can find the badge by its colour (0, 160, 0).
QImage badge()
{
    QImage b(20, 20, QImage::Format_ARGB32);
    b.fill(QColor(0, 160, 0));
    return b;
}

class ThumbGridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Sorted by name the long name comes first, so item 1 is the red p0 and item 4 the cyan
        // p3.
        const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::magenta, Qt::cyan};
        for (int i = 0; i < 5; ++i)
            ASSERT_TRUE(writeThumbJpeg(dir.filePath(QStringLiteral("p%1.jpg").arg(i)), colours[i]));
        ASSERT_TRUE(writeThumbJpeg(dir.filePath("a_rather_long_picture_name_2024.jpg"), Qt::gray));
        bar.setOrientation(Qt::Vertical);
        // At 511 wide three cells fit a row, so item 3 opens the second row at (5, 145).
        grid.resize(511, 200);
        grid.setScrollBar(&bar);
        // The grid asks for the listed paths when it paints, so badges follow whatever the print
        // settings hold at that moment.
        grid.setListedPaths([this] { return print.listedPaths(); });
        grid.setColours(kBk, kSe);
        grid.setBadge(badge());
        grid.show();
    }

    // Waiting makes the load's results reach the model before the test looks at it.
    void loadFolder()
    {
        loader.load(dir.path());
        loader.waitForFinished();
    }

    // What the print controller does with the model's targets.
    void addTargets()
    {
        for (const int i : model.targets())
            print.AddPrintItemSingle(*model.item(i));
        // The grid is not told of print list changes, so a repaint is asked for to show the new
        // badges.
        grid.update();
    }

    // Converted to RGB32 so it compares equal to reference(), which is drawn in that format.
    QImage shot() { return grid.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // Every cell drawn into one picture of the whole content, then looked at
    // through the view, as if there were no clipping to the visible rows.
    QImage reference(int scrY)
    {
        // At least the widget's height, so the cut at scrY 0 still fills the view when there are
        // few or no items, as with the emptied model.
        const int h = std::max(grid.contentHeight(), grid.height());
        QImage full(grid.width(), h, QImage::Format_RGB32);
        full.fill(QColor(0xFF, 0xFF, 0xC0));
        QPainter p(&full);
        GridStyle s;
        s.background = QColor(0xFF, 0xFF, 0xC0);
        s.selection = QColor(0x38, 0x75, 0xD7);
        s.font = GridPainter::labelFont();
        s.badge = badge();
        // paintItem takes a mutable record, so it is given a copy and the model's records stay as
        // they are.
        ItemList items = model.items();
        const QSet<QString> listed = print.listedPaths();
        for (ItemRecord& r : items)
            GridPainter::paintItem(p, r, s, listed.contains(r.path));
        // Frames reach outside their cells, so they are drawn after every cell; a later cell
        // cannot then cover one.
        for (const ItemRecord& r : items)
            if (r.selected)
                GridPainter::paintFrame(p, r, s.selection);
        p.end();
        return full.copy(0, scrY, grid.width(), grid.height());
    }

    void click(const ItemRecord& r, Qt::KeyboardModifiers mods = {})
    {
        // Records hold content coordinates; subtracting the scroll offset gives the widget point
        // 10 pixels inside the cell.
        QTest::mouseClick(&grid, Qt::LeftButton, mods, QPoint(r.x + 10, r.y + 10 - grid.scrollY()));
    }

    // Declaration order matters: model must be built before loader and grid, which take it, and
    // they are destroyed before it.
    PrefGuard prefs;
    QTemporaryDir dir;
    QScrollBar bar;
    PrintSetting print;
    ThumbListModel model;
    ThumbLoader loader{model};
    ThumbGrid grid{model};
};

TEST_F(ThumbGridTest, LoadLaysOutInNameOrderAndScrollsToTheTop)
{
    QSignalSpy done(&loader, &ThumbLoader::loaded);
    loadFolder();
    ASSERT_EQ(done.count(), 1);
    const auto result = done[0][0].value<FolderLoadResult>();
    EXPECT_EQ(result.entries, 6);
    EXPECT_TRUE(result.error.isEmpty());
    ASSERT_EQ(model.count(), 6);
    EXPECT_EQ(model.items()[0].fname, "a_rather_long_picture_name_2024.jpg");
    // Three cells fill the first row; the second row's top is 5 plus a row step of 140.
    EXPECT_EQ(QPoint(model.items()[3].x, model.items()[3].y), QPoint(5, 145));
    // The second row's top, 145, plus the 120-pixel cell and 20 more: 285.
    EXPECT_EQ(grid.contentHeight(), 5 + 140 + 120 + 20);
    EXPECT_TRUE(bar.isEnabled());
    // 285 less the 200-pixel view gives a maximum of 85; a page is one view height.
    EXPECT_EQ(bar.maximum(), grid.contentHeight() - 200);
    EXPECT_EQ(bar.pageStep(), 200);
    EXPECT_EQ(bar.value(), 0);
}

TEST_F(ThumbGridTest, PaintsCellsBoxesLabelsFramesAndBadges)
{
    loadFolder();
    // Copied before the click so its position is read from a record the later calls cannot change.
    const ItemRecord second = model.items()[1];
    click(second);
    EXPECT_EQ(model.selectionState(), 1);
    addTargets();
    const QImage img = shot();
    const int x = second.x, y = second.y;
    // A black box outlines the 160 by 120 cell, from (x, y) to (x + 159, y + 119).
    EXPECT_EQ(img.pixelColor(x, y), QColor(Qt::black));                     // box
    EXPECT_EQ(img.pixelColor(x + 159, y + 119), QColor(Qt::black));
    EXPECT_GT(img.pixelColor(x + 5, y + 5).red(), 200);                     // thumbnail
    // The selection frame is two pixels wide outside the cell: offsets -1 and -2 are framed, -3 is
    // background.
    EXPECT_EQ(img.pixelColor(x - 1, y - 1), QColor(0x38, 0x75, 0xD7));      // frame
    EXPECT_EQ(img.pixelColor(x - 2, y + 60), QColor(0x38, 0x75, 0xD7));
    EXPECT_EQ(img.pixelColor(x - 3, y + 60), QColor(0xFF, 0xFF, 0xC0));     // background
    // The 20-pixel badge sits one pixel inside the bottom-right corner, covering offsets 139 to
    // 158.
    EXPECT_EQ(img.pixelColor(x + 160 - 21, y + 120 - 21), QColor(0, 160, 0)); // badge
    EXPECT_EQ(img.pixelColor(x + 160 - 2, y + 120 - 2), QColor(0, 160, 0));
    EXPECT_EQ(img, reference(0));
    // The long name was shortened and marked; the short ones were not.
    EXPECT_TRUE(model.items()[0].compact);
    EXPECT_FALSE(model.items()[1].compact);
}

TEST_F(ThumbGridTest, ScrolledViewShowsTheSameContentHigher)
{
    loadFolder();
    model.selectAll();
    // 1 and 37 are arbitrary offsets; bar.maximum() is 85, the last row's bottom against the
    // view's bottom.
    for (int scr : {1, 37, bar.maximum()}) {
        bar.setValue(scr);
        EXPECT_EQ(grid.scrollY(), scr);
        EXPECT_EQ(shot(), reference(scr)) << "scrolled " << scr;
    }
}

TEST_F(ThumbGridTest, ShiftClickAddsAndPlainClickOutsideClears)
{
    loadFolder();
    QSignalSpy changed(&model, &ThumbListModel::selectionChanged);
    click(model.items()[0]);
    // Shift adds item 4 to item 0, giving state 2, several selected; the current index follows the
    // last press.
    click(model.items()[4], Qt::ShiftModifier);
    EXPECT_EQ(model.selectionState(), 2);
    EXPECT_EQ(model.currentIndex(), 4);
    EXPECT_EQ(grid.GetPrintStat(), 0);
    // (500, 190) lies right of the third column, on no cell, so a plain press there clears the
    // selection.
    QTest::mouseClick(&grid, Qt::LeftButton, {}, QPoint(500, 190));
    EXPECT_EQ(model.selectionState(), 0);
    // One signal per press: the click, the shift-click and the clearing press.
    EXPECT_EQ(changed.count(), 3);
    EXPECT_EQ(changed.last()[0].toInt(), 0);
}

TEST_F(ThumbGridTest, RightClickInsideTheSelectionKeepsIt)
{
    loadFolder();
    model.selectAll();
    // A right press on a selected cell leaves all six selected, so the menu can act on them.
    QTest::mouseClick(&grid, Qt::RightButton, {}, QPoint(model.items()[2].x + 3, model.items()[2].y + 3));
    EXPECT_EQ(model.selectionState(), 2);
    QTest::mouseClick(&grid, Qt::RightButton, {}, QPoint(500, 190));   // outside: an ordinary press
    EXPECT_EQ(model.selectionState(), 0);
}

// The contextual menu shows the commands' own actions under its short captions.
TEST_F(ThumbGridTest, ContextMenuShowsTheSharedActionsAndFollowsThePrintList)
{
    QAction left("サムネイルを左に回転"), right("サムネイルを右に回転"), exif("Exif情報");
    left.setShortcut(QKeySequence(QStringLiteral("Ctrl+L")));
    QAction add("印刷リストに追加"), remove("印刷リストから削除");
    // The grid is handed the same QAction objects the commands use, not copies.
    grid.setContextActions({&left, &right, &exif, &add, &remove});
    QObject::connect(&add, &QAction::triggered, [this] { addTargets(); });
    QObject::connect(&remove, &QAction::triggered, [this] {
        for (const int i : model.targets())
            print.RemovePrintItemSingle(model.item(i)->path);
    });
    std::vector<int> exifFor;
    QObject::connect(&exif, &QAction::triggered, [&] { exifFor.push_back(model.currentIndex()); });
    auto actionsOf = [](const QMenu& menu) {
        QStringList texts;
        for (const QAction* a : menu.actions())
            texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return texts;
    };

    loadFolder();
    // With nothing selected there is no menu to show.
    EXPECT_EQ(grid.contextMenu(), nullptr);   // nothing selected
    click(model.items()[1]);
    {
        // The menu lives only in this block; destroying it gives the actions back their long
        // captions and shortcut visibility, checked after the block.
        const std::unique_ptr<QMenu> menu = grid.contextMenu();
        ASSERT_NE(menu, nullptr);
        // Captions for one selected item of which none is in the print list.
        EXPECT_EQ(actionsOf(*menu), GridSelection::contextMenuCaptions(1, 0));
        EXPECT_TRUE(menu->actions().contains(&add));
        EXPECT_TRUE(menu->actions().contains(&left));
        EXPECT_EQ(left.text(), "左に回転");
        EXPECT_FALSE(left.isShortcutVisibleInContextMenu());   // as the menu always looked
        // Adding item 1 to the print list makes the next menu offer removal instead of adding.
        add.trigger();
    }
    EXPECT_EQ(left.text(), "サムネイルを左に回転");   // the menu's caption is back
    EXPECT_TRUE(left.isShortcutVisibleInContextMenu());
    ASSERT_EQ(print.pPitem.size(), 1u);
    EXPECT_EQ(print.pPitem[0].path, model.items()[1].path);
    // Now that item 1 is in the print list, GetPrintStat gives 1 where it gave 0 before.
    EXPECT_EQ(grid.GetPrintStat(), 1);
    {
        const std::unique_ptr<QMenu> menu = grid.contextMenu();
        EXPECT_EQ(actionsOf(*menu).last(), QStringLiteral("印刷リストから削除"));
        exif.trigger();
        remove.trigger();
    }
    // The Exif action ran for the current item, index 1.
    EXPECT_EQ(exifFor, std::vector<int>{1});
    EXPECT_TRUE(print.pPitem.empty());

    model.selectAll();
    const std::unique_ptr<QMenu> several = grid.contextMenu();
    EXPECT_FALSE(several->actions().contains(&exif));   // no Exif window for several pictures
}

TEST_F(ThumbGridTest, QuarterTurnsSwapTheCellAndRelayout)
{
    loadFolder();
    click(model.items()[1]);
    // rotate(false) adds a quarter turn: rot goes from 0 to 1 and the cell turns to 120 by 160.
    model.rotate(false);
    const ItemRecord& r = model.items()[1];
    EXPECT_EQ(QSize(r.w, r.h), QSize(120, 160));
    EXPECT_EQ(model.picture(1).size(), QSize(120, 160));
    EXPECT_EQ(r.rot, 1);
    // The user's turns are counted in rot; rotate, the turn the orientation asked for, stays 0.
    EXPECT_EQ(r.rotate, 0);
    // Cells follow each other at their width plus 5: item 1 is now 120 wide, so item 2 moves from
    // 5 + 165 + 165 to 5 + 165 + 125.
    EXPECT_EQ(model.items()[2].x, 5 + 165 + 125);   // the next cell moved left
    // rotate(true) takes a quarter turn off, modulo 4: 1 goes to 0, then 3.
    model.rotate(true);
    model.rotate(true);
    EXPECT_EQ(model.items()[1].rot, 3);

    model.selectAll();
    // One more turn back for all: item 1 goes from 3 to 2, item 0 from 0 to 3.
    model.rotate(true);
    for (int i = 0; i < model.count(); ++i)
        EXPECT_EQ(model.picture(i).size(), QSize(model.items()[size_t(i)].w, model.items()[size_t(i)].h));
    EXPECT_EQ(model.items()[1].rot, 2);
    EXPECT_EQ(model.items()[0].rot, 3);
}

using fixture::UntilStopped;

TEST_F(ThumbGridTest, InertWhileAJobRunsAndEmptiedWithoutAFolder)
{
    loadFolder();
    click(model.items()[0]);
    // A job that runs until stopped is started straight on the runner, so it is not a load and the
    // model keeps its items.
    loader.runner().start(std::make_unique<UntilStopped>());
    ASSERT_TRUE(loader.busy());
    const QImage during = shot();
    // While the job runs only the background is painted, even where cells would be.
    EXPECT_EQ(during.pixelColor(10, 10), QColor(0xFF, 0xFF, 0xC0));   // background only
    EXPECT_EQ(during.pixelColor(5, 5), QColor(0xFF, 0xFF, 0xC0));
    QTest::mouseClick(&grid, Qt::LeftButton, {}, QPoint(500, 190));
    EXPECT_EQ(model.selectionState(), 1);                             // press ignored
    model.selectAll();
    // selectAll is refused while the job runs, so one item stays selected.
    EXPECT_EQ(model.selectionState(), 1);                             // commands too
    EXPECT_EQ(grid.contextMenu(), nullptr);
    loader.requestStop();
    loader.waitForFinished();
    EXPECT_EQ(model.count(), 6);                                      // not a load: list kept

    // Emptying while an export runs waits for it: the export is not dropped.
    loader.runner().start(std::make_unique<UntilStopped>());
    // clear() during a job that is not a load waits for it, so the model still holds six items
    // until the job ends.
    loader.clear();
    EXPECT_TRUE(loader.busy());
    EXPECT_EQ(model.count(), 6);
    loader.requestStop();
    loader.waitForFinished();
    EXPECT_EQ(model.count(), 0);
    EXPECT_FALSE(bar.isEnabled());
    // The emptied grid paints as reference(0) with no items: background only.
    EXPECT_EQ(shot(), reference(0));

    // A load is stopped at once.
    loader.load(dir.path());
    // A load is stopped at once by clear(), so nothing is left running and no items arrive.
    loader.clear();
    EXPECT_FALSE(loader.busy());
    EXPECT_EQ(model.count(), 0);
}

TEST_F(ThumbGridTest, ASecondLoadWhileOneRunsWinsAndClosingJoins)
{
    QTemporaryDir big;
    // 300 files make the first load still run when the second is asked for; four-digit padding
    // keeps the names in order.
    for (int i = 0; i < 300; ++i)
        ASSERT_TRUE(writeThumbJpeg(big.filePath(QStringLiteral("x%1.jpg").arg(i, 4, 10, QChar('0')))));
    QSignalSpy done(&loader, &ThumbLoader::loaded);
    loader.load(big.path());
    loader.load(dir.path());
    loader.waitForFinished();
    // The first load was dropped without a loaded signal; only the second one's arrives.
    ASSERT_EQ(done.count(), 1);
    EXPECT_EQ(model.count(), 6);

    ThumbListModel other;
    auto closing = std::make_unique<ThumbLoader>(other);
    closing->load(big.path());
    EXPECT_TRUE(closing->busy());
    // Destroying a loader in the middle of a load must not leave items behind in its model.
    closing.reset();   // stops and joins the worker
    EXPECT_EQ(other.count(), 0);
}

TEST_F(ThumbGridTest, WheelScrollsByTheDesktopsLinesOnlyWhenScrollable)
{
    loadFolder();
    // At 120 tall the maximum is 285 - 120 = 165, room for several notches.
    grid.resize(511, 120);
    ASSERT_GE(bar.maximum(), 100);
    const auto wheel = [](QWidget& w, int delta) {
        QWheelEvent e(QPointF(5, 5), w.mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&w, &e);
    };
    // A notch is wheelScrollLines (3 by default) line steps of 10 pixels.
    const int notch = QApplication::wheelScrollLines() * 10;
    // A negative delta scrolls down; -120 is one notch.
    wheel(grid, -120);
    EXPECT_EQ(bar.value(), notch);
    // A touchpad's small events add up to what one notch gives.
    for (int i = 0; i < 8; ++i)
        wheel(grid, -15);
    EXPECT_EQ(bar.value(), 2 * notch);
    // Over the bar its own wheel handling moves by the same distance.
    wheel(bar, 120);
    EXPECT_EQ(bar.value(), notch);
    // Ten notches up would go below the top, so the value stops at 0.
    wheel(grid, 120 * 10);
    EXPECT_EQ(bar.value(), 0);
    // At 900 tall all 285 content pixels fit, so the bar is disabled and the wheel moves nothing.
    grid.resize(511, 900);
    EXPECT_FALSE(bar.isEnabled());
    wheel(grid, -120);
    EXPECT_EQ(grid.scrollY(), 0);
}

} // namespace
