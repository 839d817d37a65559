// The main window with a mounted volume that never answers: it opens, its
// tree shows the volume, a camera card further down still opens, the window
// follows a mount of such a volume while it runs, and it closes, all without
// its main thread (or anything but the volume probe) calling into the volume.
#include "core/globals.h"
#include "browser/folderrow.h"
#include "browser/foldertree.h"
#include "mainwindow/window1.h"
#include "platform/mounttable.h"
#include "support/windowtesthome.h"

#include "deadvolume.h"

#include <QCoreApplication>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <sys/mount.h>
#include <unistd.h>

namespace {

// A folder of the build tree bound at a volume folder: an answering volume,
// here a camera card. The build tree, since a bind of a tmpfs folder is no
// volume to the application.
class BoundCard {
public:
    BoundCard() : source_(QStringLiteral(KOVARA_BINARY_DIR "/kovara-card-XXXXXX"))
    {
        if (!source_.isValid() || !QDir().mkpath(source_.filePath("DCIM/100TEST"))) {
            why_ = QStringLiteral("cannot make the card's folder");
            return;
        }
        mountPoint_ = fixture::makeVolumeFolder("kovara-fine-", &why_);
        if (mountPoint_.isEmpty())
            return;
        if (mount(source_.path().toLocal8Bit().constData(), mountPoint_.toLocal8Bit().constData(),
                  nullptr, MS_BIND, nullptr)
            != 0) {
            why_ = QStringLiteral("cannot bind a folder: %1").arg(strerror(errno));
            rmdir(mountPoint_.toLocal8Bit().constData());
            mountPoint_.clear();
            return;
        }
        mounted_ = true;
        QString fsType;
        for (const Platform::MountEntry& e : Platform::readSystemTable()) {
            if (e.mountPoint == mountPoint_)
                fsType = e.fsType;
        }
        if (Platform::isPseudoFileSystem(fsType))
            why_ = QStringLiteral("the build tree is on a file system that is no volume");
    }
    ~BoundCard()
    {
        if (mounted_) {
            umount2(mountPoint_.toLocal8Bit().constData(), MNT_DETACH);
            rmdir(mountPoint_.toLocal8Bit().constData());
        }
    }
    bool usable() const { return mounted_ && why_.isEmpty(); }
    QString skipReason() const { return why_; }
    QString mountPoint() const { return mountPoint_; }

private:
    QTemporaryDir source_;
    QString mountPoint_;
    QString why_;
    bool mounted_ = false;
};

QTreeWidgetItem* volumeRow(const FolderTree* tree, const QString& mountPoint)
{
    QTreeWidgetItem* root = tree->rootRow();
    return root ? tree->findChildByPath(root, mountPoint) : nullptr;
}

class Window1VolumesTest : public fixture::WindowTestHome {
protected:
    // The window is closed whichever way the test ends, before the volumes
    // go.
    struct OpenWindow {
        OpenWindow() : window(Window1::instance()) {}
        ~OpenWindow()
        {
            if (window)
                closeWindow(window);
        }
        void close()
        {
            closeWindow(window);
            window = nullptr;
        }
        Window1* window;
    };

    void SetUp() override
    {
        WindowTestHome::SetUp();
        if (HasFatalFailure())
            return;
        QDir().mkpath(homePath("Desktop/Shots"));
        // Both ask the volumes for more than their names.
        gPref[prefMarkGxFolder] = 1;
        gPref[prefCamAutoSelect] = 1;
    }
};

TEST_F(Window1VolumesTest, OpensWithAVolumeThatNeverAnswersAndStillFindsTheCard)
{
    fixture::DeadVolume dead;
    if (!dead.mounted())
        GTEST_SKIP() << dead.skipReason().toStdString();
    BoundCard card;
    if (!card.usable())
        GTEST_SKIP() << card.skipReason().toStdString();

    OpenWindow open;
    Window1* w = open.window;
    QSignalSpy chosen(w, &Window1::folderChosen);
    w->show();
    EXPECT_TRUE(w->isVisible());
    auto* tree = qobject_cast<FolderTree*>(w->FolderList());
    ASSERT_NE(tree, nullptr);

    // The row comes from the mount table: named by its folder, and closed,
    // since the volume never said what it holds.
    QTreeWidgetItem* row = volumeRow(tree, dead.mountPoint());
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->text(FolderRow::colName), dead.mountPoint().section('/', -1));
    EXPECT_EQ(row->text(FolderRow::colKind), FolderRow::kindVolume);
    EXPECT_EQ(row->childIndicatorPolicy(), QTreeWidgetItem::DontShowIndicator);

    // The card comes after the dead volume in the list; that one is no card.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !chosen.isEmpty(); }, 60000));
    EXPECT_EQ(chosen.at(0).at(0).toString(), card.mountPoint() + "/DCIM/100TEST");
    EXPECT_EQ(gFI, card.mountPoint());
    EXPECT_EQ(row->childIndicatorPolicy(), QTreeWidgetItem::DontShowIndicator);
    EXPECT_EQ(row->text(FolderRow::colMark), "");

    // Closing does not wait for the volume either.
    open.close();
    EXPECT_TRUE(dead.intruders().isEmpty()) << dead.intruders().join("; ").toStdString();
}

TEST_F(Window1VolumesTest, FollowsAVolumeThatNeverAnswersMountedWhileItRuns)
{
    fixture::DeadVolume dead(fixture::DeadVolume::Later);
    OpenWindow open;
    Window1* w = open.window;
    w->show();
    auto* tree = qobject_cast<FolderTree*>(w->FolderList());
    ASSERT_NE(tree, nullptr);

    if (!dead.mount())
        GTEST_SKIP() << dead.skipReason().toStdString();
    // The row appears while the volume keeps silent: the window has taken
    // the mount event and gone on.
    EXPECT_TRUE(QTest::qWaitFor([&] { return volumeRow(tree, dead.mountPoint()) != nullptr; }, 60000));
    QTreeWidgetItem* row = volumeRow(tree, dead.mountPoint());
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->text(FolderRow::colName), dead.mountPoint().section('/', -1));
    EXPECT_EQ(row->childIndicatorPolicy(), QTreeWidgetItem::DontShowIndicator);
    EXPECT_TRUE(dead.intruders().isEmpty()) << dead.intruders().join("; ").toStdString();

    open.close();
    EXPECT_TRUE(dead.intruders().isEmpty()) << dead.intruders().join("; ").toStdString();
}

} // namespace
