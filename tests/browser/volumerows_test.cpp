/*
 * Tests how volume rows are ordered and kept in the folder tree. VolumeList is checked on its own
 * for its order, the place of the backup volume, and when hidden volumes join. The remaining tests
 * use TreeFixture to follow mount and unmount events, collapse, selection and RemakeList through
 * the controller down to the rows under the root.
 */
#include "treefixture.h"

#include "browser/folderrow.h"
#include "browser/volumelist.h"
#include "browser/volumeprobe.h"

namespace {

TEST(VolumeListTest, OrderAndBackupVolumeByMode)
{
    // Given unsorted; every expected list puts / first.
    const QStringList mounted{"/media/u/b", "/", "/media/u/Backup", "/media/u/A"};
    const struct {
        int mode;
        QString backup;
        QStringList expected;
    } cases[] = {
        {0, "/media/u/Backup", {"/", "/media/u/A", "/media/u/b"}},
        {1, "/media/u/Backup", {"/", "/media/u/A", "/media/u/b", "/media/u/Backup"}},
        {2, "/media/u/Backup", {"/", "/media/u/A", "/media/u/b", "/media/u/Backup"}},
        {3, "/media/u/Backup", {"/", "/media/u/A", "/media/u/b"}},
        {-1, "/media/u/Backup", {"/", "/media/u/A", "/media/u/b"}},
        // A backup volume the listing skipped is still appended last.
        {1, "/media/u/hidden", {"/", "/media/u/A", "/media/u/b", "/media/u/Backup", "/media/u/hidden"}},
        {1, "", {"/", "/media/u/A", "/media/u/b", "/media/u/Backup"}},
    };
    // Modes 1 and 2 append the backup volume last, while modes 0, 3 and -1 leave it out. With an
    // empty backup, /media/u/Backup is an ordinary volume and still comes after /media/u/b.
    for (const auto& c : cases)
        EXPECT_EQ(VolumeList::ordered(mounted, c.backup, c.mode), c.expected) << c.mode;
    EXPECT_TRUE(VolumeList::ordered({}, "", 0).isEmpty());
}

TEST(VolumeListTest, HiddenVolumesOnlyInModeTwo)
{
    FakeVolumes src;
    src.shown = {"/media/b", "/"};
    src.hidden = {"/boot"};
    // One VolumeList is rebuilt for both modes, and each rebuild reflects the mode it is given.
    VolumeList list(src);
    list.rebuild(1);
    EXPECT_EQ(list.mountPoints(), (QStringList{"/", "/media/b"}));
    list.rebuild(2);
    EXPECT_EQ(list.mountPoints(), (QStringList{"/", "/boot", "/media/b"}));
}

using VolumeRowsTest = TreeFixture;

TEST_F(VolumeRowsTest, NoVolumesPutsTheDesktopFoldersFirst)
{
    mkdir("desk/A");
    initList();
    // With no volumes, the root holds the desk folders alone.
    EXPECT_EQ(column(root(), 0), QStringList{"A"});
}

TEST_F(VolumeRowsTest, MountedVolumeGoesAfterTheLastVolumeRowsSubtree)
{
    volumes.shown = {mkdir("vols/One"), mkdir("vols/Two")};
    mkdir("vols/Two/sub1");
    mkdir("vols/Two/sub2");
    mkdir("desk/Folder");
    initList();
    // Expanding Two gives it children, so the test can check that the mount adds a root row after
    // Two and leaves Two's children alone.
    expand(child(root(), "Two"));
    ASSERT_EQ(child(root(), "Two")->childCount(), 2);

    const QString fresh = mkdir("vols/Fresh");   // holds no folder
    emit events.mounted(fresh);
    // Mount handling goes through the volume probe, so the test waits for it to go idle before
    // reading rows.
    controller->volumeProbe().waitForIdle();

    EXPECT_EQ(column(root(), 0), (QStringList{"One", "Two", "Fresh", "Folder"}));
    QTreeWidgetItem* row = child(root(), "Fresh");
    // The row kind is checked as the text in colKind, and the mount point as the text in colPath.
    EXPECT_EQ(row->text(FolderRow::colKind), "2");
    EXPECT_EQ(row->text(FolderRow::colPath), fresh);
    // The expand indicator shows even though Fresh holds no folder.
    EXPECT_EQ(row->childIndicatorPolicy(), QTreeWidgetItem::ShowIndicator);
    EXPECT_FALSE(row->icon(0).isNull());
    EXPECT_EQ(child(root(), "Two")->childCount(), 2);
}

TEST_F(VolumeRowsTest, MountWithoutVolumeRowsOrWithCollapsedRootAddsNothing)
{
    mkdir("desk/Folder");
    initList();
    // No volumes were listed, so there is no volume row to follow and the mount adds nothing.
    emit events.mounted(mkdir("vols/New"));
    EXPECT_EQ(column(root(), 0), QStringList{"Folder"});

    volumes.shown = {mkdir("vols/Old")};
    initList();
    // Collapsing the root empties it, and a mount while it is collapsed adds no row.
    tree.setRowExpanded(root(), false);
    emit events.mounted(path("vols/New"));
    EXPECT_EQ(root()->childCount(), 0);
}

TEST_F(VolumeRowsTest, UnmountRemovesTheRowAndItsSelectedChild)
{
    volumes.shown = {mkdir("vols/Card"), mkdir("vols/Disk")};
    mkdir("vols/Card/DCIM");
    mkdir("desk/Folder");
    initList();
    QTreeWidgetItem* card = child(root(), "Card");
    expand(card);
    // Selecting the DCIM row emits folderChosen, which the fixture records.
    tree.selectRow(card->child(0));
    ASSERT_EQ(chosen, QStringList{path("vols/Card/DCIM")});

    emit events.unmounted(path("vols/Card"));
    EXPECT_EQ(column(root(), 0), (QStringList{"Disk", "Folder"}));
    // The selected folder lay under the removed row, so folderCleared fires once.
    EXPECT_EQ(cleared, 1);

    // An unknown mount point changes no row and clears nothing.
    emit events.unmounted(path("vols/Elsewhere"));
    EXPECT_EQ(column(root(), 0), (QStringList{"Disk", "Folder"}));
    EXPECT_EQ(cleared, 1);
}

TEST_F(VolumeRowsTest, RemakeListRenewsOnlyTheVolumeRows)
{
    volumes.shown = {mkdir("vols/V")};
    volumes.hidden = {mkdir("vols/H")};
    mkdir("vols/V/x");
    mkdir("desk/F/g");
    initList();
    expand(child(root(), "V"));
    expand(child(root(), "F"));
    tree.selectRow(child(root(), "V")->child(0));

    // Mode 2 brings in the hidden volume H, which sorts before V.
    gPref[prefVolumeMode] = 2;
    controller->RemakeList();
    EXPECT_EQ(column(root(), 0), (QStringList{"H", "V", "F"}));
    EXPECT_FALSE(child(root(), "V")->isExpanded());
    // Desk rows stay as they were, keeping F's expanded child, while volume rows are rebuilt and
    // come back collapsed; the selection under V is cleared.
    EXPECT_EQ(child(root(), "F")->childCount(), 1);
    EXPECT_EQ(cleared, 1);
}

} // namespace
