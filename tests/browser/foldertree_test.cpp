/*
 * Tests the folder tree through TreeFixture, which provides temporary folders under desk, vols and
 * elsewhere, the shown volume list, a probe call counter, preferences and the chosen and cleared
 * records of selection events. Each test lays out folders and calls initList to build the tree.
 * When volume rows or marks matter, it waits on the controller's volume probe and marker, which
 * work in the background. Rows are read by column: name, path, a kind digit and a mark digit.
 * Child rows exist only while their row is expanded.
 */
#include "treefixture.h"

#include "browser/folderrow.h"
#include "browser/foldertreedelegate.h"
#include "browser/picturemarker.h"
#include "browser/volumeprobe.h"

#include <QSemaphore>
#include <QTest>

namespace {

using FolderTreeTest = TreeFixture;

// Volumes come first, sorted by name without regard to case even though Zeta is given first, and
// desktop folders follow in the same order. The expectations show that files, dot folders, tmp,
// .APP packages, TRASH and etc at any depth, and broken links are left out. A link to a folder is
// listed under its target's name and path.
TEST_F(FolderTreeTest, RootRowHoldsVolumesThenDesktopFoldersInNameOrder)
{
    volumes.shown = {mkdir("vols/Zeta"), mkdir("vols/alpha")};
    mkdir("vols/alpha/DCIM");
    mkdir("desk/Beta/inner");
    mkdir("desk/alpha");
    mkdir("desk/app");               // no dot: a plain folder
    mkdir("desk/Photos.APP/sub");    // a package: left out
    mkdir("desk/Library.photoslibrary");
    mkdir("desk/.hidden");
    mkdir("desk/tmp");
    mkdir("desk/inside/TRASH");      // left out at every depth
    mkdir("desk/inside/etc");
    touch("desk/notes.txt");
    mkdir("elsewhere/Target/deeper");
    ASSERT_TRUE(QFile::link(path("elsewhere/Target"), path("desk/shortcut")));
    ASSERT_TRUE(QFile::link(path("elsewhere/missing"), path("desk/broken")));

    initList();
    controller->volumeProbe().waitForIdle();

    ASSERT_NE(root(), nullptr);
    EXPECT_EQ(root()->text(FolderRow::colName), "デスクトップ");
    for (int c = 1; c < 4; ++c)
        EXPECT_EQ(root()->text(c), "") << c;
    EXPECT_TRUE(root()->isExpanded());

    EXPECT_EQ(column(root(), 0), (QStringList{"alpha", "Zeta", "alpha", "app", "Beta", "inside",
                                              "Library.photoslibrary", "Target"}));
    // Kind reads 2 for a volume, 1 for a folder with a subfolder on disk and 0 otherwise. The
    // inside folder counts 1 although its subfolders are all left out, and Target counts deeper
    // through the link.
    EXPECT_EQ(column(root(), 2), (QStringList{"2", "2", "0", "0", "1", "1", "0", "1"}));
    EXPECT_EQ(column(root(), 1),
              (QStringList{path("vols/alpha"), path("vols/Zeta"), path("desk/alpha"),
                           path("desk/app"), path("desk/Beta"), path("desk/inside"),
                           path("desk/Library.photoslibrary"), path("elsewhere/Target")}));
    // Marking is off: no mark, no file read.
    EXPECT_EQ(column(root(), 3), QStringList(8, QString()));
    // probe.calls counts thumbnail probes, so zero means no picture file was opened.
    EXPECT_EQ(probe.calls.load(), 0);

    // A volume with a folder can be opened; one without cannot.
    EXPECT_EQ(root()->child(0)->childIndicatorPolicy(), QTreeWidgetItem::ShowIndicator);
    // Both volumes have kind 2, so the indicator follows whether a subfolder exists: alpha holds
    // DCIM, while Zeta is empty.
    EXPECT_EQ(root()->child(1)->childIndicatorPolicy(), QTreeWidgetItem::DontShowIndicator);
    EXPECT_EQ(child(root(), "app")->childIndicatorPolicy(), QTreeWidgetItem::DontShowIndicator);

    // "inside" has visible subfolders, but only names the tree leaves out.
    QTreeWidgetItem* inside = child(root(), "inside");
    // The kind digit ignores the filter, but the expanded listing applies it, so this row opens to
    // nothing.
    expand(inside);
    EXPECT_EQ(inside->childCount(), 0);
}

TEST_F(FolderTreeTest, EveryRowHasASixteenPixelPicture)
{
    volumes.shown = {mkdir("vols/V")};
    mkdir("desk/A");
    mkdir("elsewhere/T");
    ASSERT_TRUE(QFile::link(path("elsewhere/T"), path("desk/L")));
    initList();
    ASSERT_EQ(root()->childCount(), 3);
    for (int i = 0; i < 3; ++i) {
        const QIcon icon = root()->child(i)->icon(0);
        ASSERT_FALSE(icon.isNull()) << i;
        EXPECT_EQ(icon.pixmap(16, 16).size(), QSize(16, 16));
    }
    EXPECT_TRUE(root()->icon(0).isNull());
    // The link's picture differs from the same folder icon without the badge.
    const QImage plain = root()->child(1)->icon(0).pixmap(16, 16).toImage();
    const QImage linked = root()->child(2)->icon(0).pixmap(16, 16).toImage();
    EXPECT_NE(plain, linked);
}

// Children are read on each expansion and dropped on collapse. A folder made while collapsed
// therefore appears next time, and re-listed rows start collapsed even if they were open before.
TEST_F(FolderTreeTest, ExpansionListsAfreshAndCollapseDropsChildren)
{
    mkdir("desk/Trips/2024/June");
    initList();
    QTreeWidgetItem* trips = child(root(), "Trips");
    ASSERT_NE(trips, nullptr);
    EXPECT_EQ(trips->childCount(), 0);

    expand(trips);
    ASSERT_EQ(column(trips, 0), QStringList{"2024"});
    EXPECT_EQ(trips->child(0)->text(FolderRow::colKind), "1");
    expand(trips->child(0));
    EXPECT_EQ(column(trips->child(0), 0), QStringList{"June"});

    tree.setRowExpanded(trips, false);
    EXPECT_EQ(trips->childCount(), 0);

    mkdir("desk/Trips/2023");
    expand(trips);
    EXPECT_EQ(column(trips, 0), (QStringList{"2023", "2024"}));
    EXPECT_FALSE(trips->child(1)->isExpanded());
}

TEST_F(FolderTreeTest, RowOfAVanishedFolderExpandsToNothing)
{
    mkdir("desk/Gone/sub");
    initList();
    QTreeWidgetItem* gone = child(root(), "Gone");
    // The folder vanishes after the build, so expanding its row must yield no children rather than
    // fail.
    ASSERT_TRUE(QDir(path("desk/Gone")).removeRecursively());
    expand(gone);
    EXPECT_EQ(gone->childCount(), 0);
}

// With prefMarkGxFolder set, a folder or volume is marked 1 when a picture directly inside it
// passes the fixture's probe. The written contents steer that probe: THUMB passes, plain fails,
// and EXIF. passes only under prefNoThumb. Parent stays unmarked because its picture is one level
// down.
TEST_F(FolderTreeTest, PictureMarksFollowThePreferences)
{
    gPref[prefMarkGxFolder] = 1;
    mkdir("desk/Shots");
    touch("desk/Shots/a.txt", "THUMB");      // not a picture type: never tried
    touch("desk/Shots/b.jpg", "plain");
    touch("desk/Shots/c.jpg", "THUMB");
    mkdir("desk/NoExif");
    touch("desk/NoExif/d.jpg", "plain");
    mkdir("desk/ExifOnly");
    touch("desk/ExifOnly/e.jpg", "EXIF.");
    mkdir("desk/Parent/Shots2");             // pictures only deeper down
    touch("desk/Parent/Shots2/f.jpg", "THUMB");
    volumes.shown = {mkdir("vols/Card")};
    touch("vols/Card/g.jpg", "THUMB");

    initList();
    controller->volumeProbe().waitForIdle();
    controller->marker().waitForIdle();
    const auto mark = [&](const QString& name) { return child(root(), name)->text(FolderRow::colMark); };
    EXPECT_EQ(mark("Card"), "1");
    EXPECT_EQ(mark("Shots"), "1");
    EXPECT_EQ(mark("NoExif"), "");
    EXPECT_EQ(mark("ExifOnly"), "");
    EXPECT_EQ(mark("Parent"), "");

    gPref[prefNoThumb] = 1;
    initList();
    controller->volumeProbe().waitForIdle();
    controller->marker().waitForIdle();
    EXPECT_EQ(mark("ExifOnly"), "1");

    // With marking off, the rebuilt tree shows no marks and opens no file.
    gPref[prefMarkGxFolder] = 0;
    probe.calls = 0;
    initList();
    controller->volumeProbe().waitForIdle();
    controller->marker().waitForIdle();
    EXPECT_EQ(mark("Shots"), "");
    EXPECT_EQ(probe.calls.load(), 0);
}

// A mark of 1 takes the mark colour and an empty mark takes black. setColours gives its first
// colour to the delegate and its second to the view's base colour.
TEST_F(FolderTreeTest, MarkedNamesTakeTheMarkColourSelectedOrNot)
{
    FolderTreeDelegate d;
    d.setMarkColour(QColor(10, 20, 30));
    EXPECT_EQ(d.nameColour("1"), QColor(10, 20, 30));
    EXPECT_EQ(d.nameColour(""), QColor(Qt::black));

    tree.setColours(QColor(1, 2, 3), QColor(215, 221, 229));
    EXPECT_EQ(tree.delegate().markColour(), QColor(1, 2, 3));
    EXPECT_EQ(tree.palette().color(QPalette::Base), QColor(215, 221, 229));
}

// Clicking the same row again reports nothing because the selection is unchanged, and selectRow
// reports a change just as a click does.
TEST_F(FolderTreeTest, SelectingARowChoosesItsFolderOnce)
{
    mkdir("desk/A");
    mkdir("desk/B");
    tree.resize(200, 300);
    initList();
    EXPECT_TRUE(chosen.isEmpty());
    EXPECT_EQ(cleared, 0);

    QTreeWidgetItem* b = child(root(), "B");
    const QRect r = tree.visualItemRect(b);
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(chosen, QStringList{path("desk/B")});
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(chosen.size(), 1);

    tree.selectRow(child(root(), "A"));
    EXPECT_EQ(chosen, (QStringList{path("desk/B"), path("desk/A")}));

    // The root row stands for the desktop folder itself.
    tree.selectRow(root());
    EXPECT_EQ(chosen.last(), desk);
}

// Neither a row selected and removed before initList nor initList itself chooses a folder or
// clears the grid.
TEST_F(FolderTreeTest, SelectionChangesBeforeTheFirstBuildStartNothing)
{
    mkdir("desk/A");
    QTreeWidgetItem* stray = tree.addRootRow("x");
    tree.selectRow(stray);
    tree.removeAllRows();
    EXPECT_TRUE(chosen.isEmpty());
    EXPECT_EQ(cleared, 0);
    initList();
    EXPECT_TRUE(chosen.isEmpty());
    EXPECT_EQ(cleared, 0);
}

// The grid is cleared once each time the selected row goes, whether its parent collapses or
// initList rebuilds the tree.
TEST_F(FolderTreeTest, LosingTheSelectedRowEmptiesTheGrid)
{
    mkdir("desk/A/deep");
    initList();
    QTreeWidgetItem* a = child(root(), "A");
    expand(a);
    tree.selectRow(a->child(0));
    ASSERT_EQ(chosen.size(), 1);

    tree.setRowExpanded(a, false);      // its parent collapsed
    EXPECT_EQ(cleared, 1);

    tree.selectRow(child(root(), "A"));
    initList();             // reload
    EXPECT_EQ(cleared, 2);
    EXPECT_EQ(tree.selectedRow(), nullptr);
}


// Holds every probe of a file named "slow.jpg" until released.
class GateProbe : public ThumbnailProbe {
public:
    // Each probe that reaches the gate releases entered once, so the test can wait until a probe
    // is stuck.
    mutable QSemaphore entered;
    mutable QSemaphore release;
    bool yieldsThumbnail(const QString& file, bool) const override
    {
        if (file.endsWith(QLatin1String("slow.jpg"))) {
            entered.release();
            release.acquire();
        }
        // Every file passes, so any folder holding a .jpg is marked once its probe returns.
        return true;
    }
};

// The old Shots row's id must no longer resolve after the rebuild, and both new rows must still be
// marked, although the first answer for Shots arrives after the rebuild.
TEST_F(FolderTreeTest, MarksOfARebuiltTreeLandOnItsNewRows)
{
    gPref[prefMarkGxFolder] = 1;
    mkdir("desk/Shots");
    touch("desk/Shots/slow.jpg");
    mkdir("desk/More");
    touch("desk/More/a.jpg");
    // The shared pointer copied into the provider keeps the probe alive for every test the
    // provider hands out.
    auto gateOwner = std::make_shared<GateProbe>();
    GateProbe& gate = *gateOwner;
    controller->setPictureTestProvider([gateOwner] {
        PictureFolderTest t;
        t.probe = gateOwner;
        t.isPictureName = [](const QString& n) { return n.endsWith(".jpg"); };
        return t;
    });
    // The old tree's test of Shots is still reading when the list is
    // rebuilt; its answer comes late, after the new tree asked again.
    initList();
    ASSERT_TRUE(gate.entered.tryAcquire(1, 5000));
    QTreeWidgetItem* oldShots = child(root(), "Shots");
    ASSERT_NE(oldShots, nullptr);
    const quint64 oldId = FolderTree::rowId(oldShots);
    initList();
    // Two permits are released: one for the old tree's blocked probe and one for the new tree's
    // probe of the same file, which blocks too.
    gate.release.release(2);
    controller->marker().waitForIdle();
    EXPECT_EQ(tree.findById(oldId), nullptr);
    for (const char* name : {"Shots", "More"})
        EXPECT_EQ(child(root(), name)->text(FolderRow::colMark), "1") << name;
}

// With the root collapsed, RemakeList adds no rows, and expanding lists each row once. With the
// root expanded, RemakeList replaces the volume rows in place, so A goes and F stays.
TEST_F(FolderTreeTest, RemakingVolumeRowsUnderACollapsedRootListsEachOnce)
{
    volumes.shown = {mkdir("vols/A"), mkdir("vols/B")};
    mkdir("desk/F");
    initList();
    tree.setRowExpanded(root(), false);
    controller->RemakeList();
    EXPECT_EQ(root()->childCount(), 0);
    expand(root());
    EXPECT_EQ(column(root(), 0), (QStringList{"A", "B", "F"}));
    // Expanded, the volume rows are made again in place.
    volumes.shown = {path("vols/B")};
    controller->RemakeList();
    EXPECT_EQ(column(root(), 0), (QStringList{"B", "F"}));
}

} // namespace
