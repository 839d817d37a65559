#include "treefixture.h"

#include "browser/cameracard.h"
#include "browser/folderrow.h"
#include "browser/picturemarker.h"
#include "browser/volumeprobe.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QSemaphore>
#include <QTest>

#include <atomic>
#include <memory>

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

    // The volumes and folders are read off the main thread: waits for
    // their answers and for the card's rows they open.
    void settle()
    {
        controller->volumeProbe().waitForIdle();
        controller->waitForListings();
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

TEST_F(CameraTest, LinkedFoldersInDcimAreTestedByTheirTargets)
{
    // A link whose own name looks like a camera folder leads to MISC; a link
    // with any name leading to a camera folder counts as that folder.
    const struct {
        const char* label;
        QStringList folders;                      // made on the card
        QList<QPair<QString, QString>> links;     // link in DCIM, target
        QString expected;                         // camera folder selected
    } cases[] = {
        {"link named like a camera folder", {"Card/MISC", "Card/DCIM/100CANON"},
         {{"098LINK", "../MISC"}}, "Card/DCIM/100CANON"},
        {"link to a camera folder", {"Card/DCIM/MISC", "store/050ABCDE"},
         {{"ZLINK", "../../../store/050ABCDE"}}, "store/050ABCDE"},
        {"broken link", {"Card/DCIM/101CANON"}, {{"001GONE", "../nothing"}}, "Card/DCIM/101CANON"},
    };
    gPref[prefCamAutoSelect] = 1;
    for (const auto& c : cases) {
        QDir(path("vols")).removeRecursively();
        QDir(path("store")).removeRecursively();
        for (const QString& f : c.folders)
            mkdir(f.startsWith("store") ? f : "vols/" + f);
        for (const auto& [link, target] : c.links)
            ASSERT_TRUE(QFile::link(target, path("vols/Card/DCIM/" + link))) << c.label;
        const QString card = path("vols/Card");
        const QString expected =
            QFileInfo(path(c.expected.startsWith("store") ? c.expected : "vols/" + c.expected))
                .canonicalFilePath();
        volumes.shown = {card};

        const auto found = CameraCard::find(volumes.shown);
        ASSERT_TRUE(found.has_value()) << c.label;
        EXPECT_EQ(QFileInfo(found->folder).canonicalFilePath(), expected) << c.label;

        chosen.clear();
        initList();
        controller->AutoSelect();
        settle();
        ASSERT_NE(tree.selectedRow(), nullptr) << c.label;
        EXPECT_EQ(QFileInfo(tree.selectedRow()->text(FolderRow::colPath)).canonicalFilePath(), expected)
            << c.label;
        EXPECT_EQ(chosen.size(), 1) << c.label;
    }
}

TEST_F(CameraTest, SelectsTheCameraFolderRowEvenWithRowsExpandedAbove)
{
    makeCard();
    initList();
    expand(child(root(), "A_Disk"));
    expand(child(child(root(), "A_Disk"), "DCIM"));
    gPref[prefCamAutoSelect] = 1;

    controller->AutoSelect();
    settle();

    ASSERT_NE(tree.selectedRow(), nullptr);
    EXPECT_EQ(tree.selectedRow()->text(FolderRow::colPath), path("vols/B_Card/dcim/099_OLD"));
    EXPECT_EQ(chosen, QStringList{path("vols/B_Card/dcim/099_OLD")});
    EXPECT_EQ(gFI, path("vols/B_Card"));
    EXPECT_TRUE(child(root(), "B_Card")->isExpanded());
}

TEST_F(CameraTest, CollapsingARowTheOpeningGoesThroughEndsIt)
{
    // The volumes answer while the folders' replies wait for the event
    // loop, so the card's listing is under way at the collapse; expanding
    // Work afterwards is the unrelated listing that would carry it on.
    const struct {
        const char* label;
        QList<QStringList> openedFirst;   // rows the user had expanded
        QStringList listed;               // row being listed at the collapse
        QStringList collapsed;            // {} is the root row
        bool opens;
    } cases[] = {
        {"the card's row while it is listed", {}, {"B_Card"}, {"B_Card"}, false},
        {"the DCIM row while it is listed", {{"B_Card"}}, {"B_Card", "dcim"}, {"B_Card", "dcim"}, false},
        {"the card's row while its DCIM is listed", {{"B_Card"}}, {"B_Card", "dcim"}, {"B_Card"}, false},
        {"the root row while the card is listed", {}, {"B_Card"}, {}, false},
        {"a row off the way", {{"Work"}}, {"B_Card"}, {"Work"}, true},
    };
    const auto rowAt = [this](const QStringList& names) {
        QTreeWidgetItem* row = root();
        for (const QString& n : names)
            row = child(row, n);
        return row;
    };
    makeCard();
    gPref[prefCamAutoSelect] = 1;
    for (const auto& c : cases) {
        chosen.clear();
        initList();
        for (const QStringList& names : c.openedFirst)
            expand(rowAt(names));
        controller->AutoSelect();
        controller->volumeProbe().waitForIdle();
        ASSERT_TRUE(controller->listing(rowAt(c.listed))) << c.label;

        tree.setRowExpanded(rowAt(c.collapsed), false);
        if (c.collapsed.isEmpty())
            expand(root());
        expand(rowAt({"Work"}));
        settle();

        if (c.opens) {
            EXPECT_EQ(chosen, QStringList{path("vols/B_Card/dcim/099_OLD")}) << c.label;
            continue;
        }
        EXPECT_TRUE(chosen.isEmpty()) << c.label;
        EXPECT_EQ(tree.selectedRow(), nullptr) << c.label;
        const QTreeWidgetItem* dcim = rowAt({"B_Card", "dcim"});
        EXPECT_TRUE(!dcim || !dcim->isExpanded()) << c.label;
        // Opened by hand, the rows are listed afresh and the card stays shut.
        expand(rowAt({"B_Card"}));
        expand(rowAt({"B_Card", "dcim"}));
        EXPECT_EQ(column(rowAt({"B_Card", "dcim"}), 0),
                  QStringList({"099_OLD", "100CANON", "101CANON", "CANONMSC"}))
            << c.label;
        EXPECT_TRUE(chosen.isEmpty()) << c.label;
    }
}

TEST_F(CameraTest, OffPreferenceOrNoCardLeavesEverythingAlone)
{
    makeCard();
    initList();
    controller->AutoSelect();
    settle();
    EXPECT_EQ(tree.selectedRow(), nullptr);
    EXPECT_TRUE(gFI.isEmpty());

    gPref[prefCamAutoSelect] = 1;
    volumes.shown = {path("vols/A_Disk")};
    initList();
    controller->AutoSelect();
    settle();
    EXPECT_EQ(tree.selectedRow(), nullptr);
    EXPECT_TRUE(chosen.isEmpty());
}

TEST_F(CameraTest, MountedCardIsOpenedAndForgottenWhenUnmounted)
{
    volumes.shown = {mkdir("vols/Disk")};
    initList();
    gPref[prefCamAutoSelect] = 1;

    mkdir("vols/Card/DCIM/100NIKON");
    volumes.shown.append(path("vols/Card"));
    emit events.mounted(path("vols/Card"));
    settle();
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
    initList();
    gPref[prefCamEject] = 1;
    gFI = mkdir("vols/Card");
    volumes.hidden = {gFI};   // still mounted, without a row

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
    volumes.hidden = {gFI};
    ejector.code = 3;
    controller->UnmountCam();
    EXPECT_EQ(messages, QStringList{"error code: 3"});
}

TEST_F(CameraTest, NothingIsEjectedWhenOffOrTheCardIsGone)
{
    gFI = mkdir("vols/Card");
    volumes.hidden = {gFI};
    controller->UnmountCam();            // preference off
    gPref[prefCamEject] = 1;
    gFI = path("vols/Vanished");
    controller->UnmountCam();
    gFI.clear();
    controller->UnmountCam();
    EXPECT_TRUE(ejector.ejected.isEmpty());
    EXPECT_TRUE(messages.isEmpty());
}

// Volumes whose look is held until the test lets it go, as a volume that
// does not answer holds the probe's thread; the others are read at once.
class HeldVolumes {
public:
    explicit HeldVolumes(QStringList held) : held_(std::move(held)) {}
    ~HeldVolumes() { release(); }
    VolumeProbe::Look look() const
    {
        return [held = held_, gate = gate_](const QString& mountPoint) {
            if (held.contains(mountPoint))
                gate->acquire();
            return VolumeProbe::look(mountPoint);
        };
    }
    void release() { gate_->release(int(held_.size())); held_.clear(); }

private:
    QStringList held_;
    std::shared_ptr<QSemaphore> gate_ = std::make_shared<QSemaphore>();
};

TEST_F(CameraTest, AVolumeThatDoesNotAnswerIsNoCardAndGetsNothingFromIt)
{
    makeCard();
    const QString dead = mkdir("vols/0_Silent");    // first in the list
    mkdir("vols/0_Silent/DCIM/100SONY");
    mkdir("vols/0_Silent/sub");
    touch("vols/0_Silent/a.jpg", "THUMB");
    volumes.shown.prepend(dead);
    HeldVolumes held({dead});
    controller->volumeProbe().setLook(held.look());
    controller->setCardPatience(0);
    gPref[prefMarkGxFolder] = 1;
    gPref[prefCamAutoSelect] = 1;

    initList();
    controller->AutoSelect();
    QTreeWidgetItem* silent = child(root(), "0_Silent");
    ASSERT_NE(silent, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !chosen.isEmpty(); }, 60000));
    EXPECT_EQ(chosen, QStringList{path("vols/B_Card/dcim/099_OLD")});
    EXPECT_EQ(gFI, path("vols/B_Card"));
    // Until it answers, its row cannot be opened and is not tested for
    // pictures; the rows of the others are complete.
    controller->marker().waitForIdle();
    EXPECT_EQ(silent->childIndicatorPolicy(), QTreeWidgetItem::DontShowIndicator);
    EXPECT_EQ(silent->text(FolderRow::colMark), "");
    EXPECT_EQ(child(root(), "B_Card")->childIndicatorPolicy(), QTreeWidgetItem::ShowIndicator);
    EXPECT_TRUE(controller->volumeProbe().underWay(dead));

    // A second search does not look at it a second time, and still finds
    // the card. When it answers at last, its row is completed.
    tree.selectRow(child(root(), "Work"));
    chosen.clear();
    controller->AutoSelect();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !chosen.isEmpty(); }, 60000));
    EXPECT_EQ(chosen, QStringList{path("vols/B_Card/dcim/099_OLD")});
    held.release();
    controller->volumeProbe().waitForIdle();
    controller->marker().waitForIdle();
    EXPECT_EQ(silent->childIndicatorPolicy(), QTreeWidgetItem::ShowIndicator);
    EXPECT_EQ(silent->text(FolderRow::colMark), "1");
}

TEST_F(CameraTest, AnEarlierCardThatAnswersLateStillWins)
{
    makeCard();
    const QString slow = mkdir("vols/0_Slow");
    mkdir("vols/0_Slow/DCIM/100SLOW");
    volumes.shown.prepend(slow);
    HeldVolumes held({slow});
    controller->volumeProbe().setLook(held.look());
    controller->setCardPatience(3600 * 1000);
    gPref[prefCamAutoSelect] = 1;

    initList();
    controller->AutoSelect();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !controller->volumeProbe().underWay(path("vols/B_Card")); }, 60000));
    EXPECT_TRUE(chosen.isEmpty());
    held.release();
    settle();
    EXPECT_EQ(chosen, QStringList{path("vols/0_Slow/DCIM/100SLOW")});
}

TEST_F(CameraTest, AVolumeMountedAgainAtTheSamePlaceIsLookedAtAfreshAndTheOldAnswerIsDropped)
{
    // A share that stopped answering is unmounted and a card mounted at the
    // same place; the share's look answers long after, with what the share
    // held.
    const QString disk = mkdir("vols/A_Disk");
    const QString place = mkdir("vols/Share");
    mkdir("vols/Share/DCIM/100NEW");
    auto gate = std::make_shared<QSemaphore>();
    auto first = std::make_shared<std::atomic<bool>>(true);
    auto answered = std::make_shared<std::atomic<bool>>(false);
    controller->volumeProbe().setLook([gate, first, answered, place](const QString& mountPoint) {
        if (mountPoint == place && first->exchange(false)) {
            gate->acquire();
            answered->store(true);
            VolumeAnswer stale;
            stale.card = CameraFolder{place, place + "/DCIM", place + "/DCIM/100OLD"};
            return stale;
        }
        return VolumeProbe::look(mountPoint);
    });
    const auto release = qScopeGuard([gate] { gate->release(); });
    controller->setCardPatience(3600 * 1000);
    gPref[prefCamAutoSelect] = 1;
    volumes.shown = {disk, place};
    initList();

    volumes.shown = {disk};
    emit events.unmounted(place);
    volumes.shown = {disk, place};
    emit events.mounted(place);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !chosen.isEmpty(); }, 5000));
    EXPECT_EQ(chosen, QStringList{place + "/DCIM/100NEW"});
    QTreeWidgetItem* row = child(root(), "Share");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->childIndicatorPolicy(), QTreeWidgetItem::ShowIndicator);

    gate->release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return answered->load(); }, 5000));
    QTest::qWait(100);   // its answer is posted and dropped
    settle();
    EXPECT_EQ(chosen, QStringList{place + "/DCIM/100NEW"});
    EXPECT_EQ(gFI, place);
}

} // namespace
