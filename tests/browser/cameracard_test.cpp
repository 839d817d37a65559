#include "treefixture.h"

#include "browser/cameracard.h"
#include "browser/folderrow.h"

namespace {

TEST(CameraCardTest, CameraFolderNames)
{
    const struct {
        const char* name;
        bool camera;
    } cases[] = {{"100ABCDE", true}, {"101", true}, {"999_FUJI", true}, {"MISC", false},
                 {"10A", false},     {"10", false}, {"", false},         {"１００ABC", false}};
    for (const auto& c : cases)
        EXPECT_EQ(CameraCard::isCameraFolderName(QString::fromUtf8(c.name)), c.camera) << c.name;
}

TEST(CameraCardTest, FailureText)
{
    EXPECT_EQ(CameraCard::ejectFailureText(1), "error code: 1");
    EXPECT_EQ(CameraCard::ejectFailureText(-1), "error code: -1");
}

class CameraTest : public TreeFixture {
protected:
    // A disk without a camera, then a card whose DCIM holds several folders,
    // with hidden and non-camera folders before the camera folders.
    void makeCard()
    {
        volumes.shown = {mkdir("vols/A_Disk"), mkdir("vols/B_Card")};
        mkdir("vols/A_Disk/DCIM/MISC");
        mkdir("vols/B_Card/.Trashes");
        mkdir("vols/B_Card/AAA");
        mkdir("vols/B_Card/dcim/.100HIDE");
        mkdir("vols/B_Card/dcim/099_OLD/x");
        mkdir("vols/B_Card/dcim/101CANON");
        mkdir("vols/B_Card/dcim/100CANON");
        mkdir("vols/B_Card/dcim/CANONMSC");
        mkdir("desk/Work/sub");
    }
};

TEST_F(CameraTest, FindsTheFirstCameraFolderByPath)
{
    makeCard();
    const auto found = CameraCard::find(volumes.shown);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->volume, path("vols/B_Card"));
    EXPECT_EQ(found->dcim, path("vols/B_Card/dcim"));
    EXPECT_EQ(found->folder, path("vols/B_Card/dcim/099_OLD"));
    EXPECT_FALSE(CameraCard::find({path("vols/A_Disk"), path("vols/missing")}).has_value());
}

TEST_F(CameraTest, SelectsTheCameraFolderRowEvenWithRowsExpandedAbove)
{
    makeCard();
    controller->InitList();
    tree.setRowExpanded(child(root(), "A_Disk"), true);
    tree.setRowExpanded(child(child(root(), "A_Disk"), "DCIM"), true);
    gPref[prefCamAutoSelect] = 1;

    controller->AutoSelect();

    ASSERT_NE(tree.selectedRow(), nullptr);
    EXPECT_EQ(tree.selectedRow()->text(FolderRow::colPath), path("vols/B_Card/dcim/099_OLD"));
    EXPECT_EQ(chosen, QStringList{path("vols/B_Card/dcim/099_OLD")});
    EXPECT_EQ(gFI, path("vols/B_Card"));
    EXPECT_TRUE(child(root(), "B_Card")->isExpanded());
}

TEST_F(CameraTest, OffPreferenceOrNoCardLeavesEverythingAlone)
{
    makeCard();
    controller->InitList();
    controller->AutoSelect();
    EXPECT_EQ(tree.selectedRow(), nullptr);
    EXPECT_TRUE(gFI.isEmpty());

    gPref[prefCamAutoSelect] = 1;
    volumes.shown = {path("vols/A_Disk")};
    controller->InitList();
    controller->AutoSelect();
    EXPECT_EQ(tree.selectedRow(), nullptr);
    EXPECT_TRUE(chosen.isEmpty());
}

TEST_F(CameraTest, MountedCardIsOpenedAndForgottenWhenUnmounted)
{
    volumes.shown = {mkdir("vols/Disk")};
    controller->InitList();
    gPref[prefCamAutoSelect] = 1;

    mkdir("vols/Card/DCIM/100NIKON");
    volumes.shown.append(path("vols/Card"));
    emit events.mounted(path("vols/Card"));
    EXPECT_EQ(chosen, QStringList{path("vols/Card/DCIM/100NIKON")});
    EXPECT_EQ(gFI, path("vols/Card"));

    volumes.shown.removeLast();
    emit events.unmounted(path("vols/Card"));
    EXPECT_TRUE(gFI.isEmpty());
    EXPECT_EQ(cleared, 1);

    // Another volume at the same place is never ejected as the card.
    gPref[prefCamEject] = 1;
    controller->UnmountCam();
    EXPECT_TRUE(ejector.ejected.isEmpty());
}

TEST_F(CameraTest, EjectSucceedsQuietlyAndStopsFollowingMounts)
{
    volumes.shown = {mkdir("vols/Disk")};
    controller->InitList();
    gPref[prefCamEject] = 1;
    gFI = mkdir("vols/Card");

    controller->UnmountCam();
    EXPECT_EQ(ejector.ejected, QStringList{path("vols/Card")});
    EXPECT_TRUE(messages.isEmpty());

    emit events.mounted(mkdir("vols/Later"));
    EXPECT_EQ(column(root(), 0), QStringList{"Disk"});
}

TEST_F(CameraTest, EjectFailureShowsTheExitCode)
{
    gPref[prefCamEject] = 1;
    gFI = mkdir("vols/Card");
    ejector.code = 3;
    controller->UnmountCam();
    EXPECT_EQ(messages, QStringList{"error code: 3"});
}

TEST_F(CameraTest, NothingIsEjectedWhenOffOrTheCardIsGone)
{
    gFI = mkdir("vols/Card");
    controller->UnmountCam();            // preference off
    gPref[prefCamEject] = 1;
    gFI = path("vols/Vanished");
    controller->UnmountCam();
    gFI.clear();
    controller->UnmountCam();
    EXPECT_TRUE(ejector.ejected.isEmpty());
    EXPECT_TRUE(messages.isEmpty());
}

} // namespace
