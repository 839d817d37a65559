// The main window with a mounted volume that never answers, or one that
// answers and then stops: it opens, its tree shows the volume, a camera card
// further down still opens, the window follows a mount of such a volume
// while it runs, its rows can be chosen and expanded, and it closes and the
// process quits, all at once and without its main thread calling into the
// volume.
#include "core/globals.h"
#include "browser/folderrow.h"
#include "browser/foldertree.h"
#include "browser/foldertreecontroller.h"
#include "browser/foldertreehost.h"
#include "browser/thumblistmodel.h"
#include "browser/thumbloader.h"
#include "browser/volumeprobe.h"
#include "mainwindow/browsercontroller.h"
#include "mainwindow/window1.h"
#include "platform/mounttable.h"
#include "support/jpegwriter.h"
#include "support/windowtesthome.h"

#include "deadvolume.h"
#include "stoppedvolume.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLockFile>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <optional>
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

// The volume's row once its volume has answered and it can be opened;
// null when that takes more than ten seconds.
QTreeWidgetItem* answeredVolumeRow(const FolderTree* tree, const QString& mountPoint)
{
    const bool answered = QTest::qWaitFor([&] {
        const QTreeWidgetItem* r = volumeRow(tree, mountPoint);
        return r && r->childIndicatorPolicy() == QTreeWidgetItem::ShowIndicator;
    }, 10000);
    return answered ? volumeRow(tree, mountPoint) : nullptr;
}

// What a user's step takes on the main thread, in milliseconds.
template <class Step>
qint64 timed(Step step)
{
    QElapsedTimer t;
    t.start();
    step();
    return t.elapsed();
}

// The step that the window must answer within.
constexpr qint64 kAnswerMs = 1000;

// Resumes a stopped volume after a while unless dismissed: a main thread
// that waits on the volume then gets going again, and its step fails on
// time instead of hanging the test.
class Watchdog {
public:
    Watchdog(fixture::StoppedVolume& volume, int ms)
        : thread_([this, &volume, ms] {
              std::unique_lock<std::mutex> lock(mutex_);
              if (!cv_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return done_; }))
                  volume.resume();
          })
    {
    }
    ~Watchdog()
    {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            done_ = true;
        }
        cv_.notify_all();
        thread_.join();
    }

private:
    std::mutex mutex_;
    std::condition_variable cv_;
    bool done_ = false;
    std::thread thread_;
};

void clickRow(FolderTree* tree, QTreeWidgetItem* row)
{
    tree->scrollToItem(row);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(row).center());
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
        // The volumes of /media are every test's to see, and a card of
        // another's would be found for this one's: one test at a time. The
        // child that a test runs works under its parent's turn.
        if (!qEnvironmentVariableIsSet("KOVARA_STOPPED_CARD")) {
            mediaTurn_.emplace(QDir::temp().filePath(QStringLiteral("kovara-media-volumes.lock")));
            mediaTurn_->setStaleLockTime(0);
            ASSERT_TRUE(mediaTurn_->lock());
        }
        WindowTestHome::SetUp();
        if (HasFatalFailure())
            return;
        QDir().mkpath(homePath("Desktop/Shots"));
        // Both ask the volumes for more than their names.
        gPref[prefMarkGxFolder] = 1;
        gPref[prefCamAutoSelect] = 1;
    }

private:
    std::optional<QLockFile> mediaTurn_;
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

TEST_F(Window1VolumesTest, ChoosingTheDeadRowThenAnotherFolderThenClosingAnswerAtOnce)
{
    fixture::DeadVolume dead;
    if (!dead.mounted())
        GTEST_SKIP() << dead.skipReason().toStdString();
    OpenWindow open;
    Window1* w = open.window;
    w->show();
    auto* tree = qobject_cast<FolderTree*>(w->FolderList());
    ASSERT_NE(tree, nullptr);
    QTreeWidgetItem* row = volumeRow(tree, dead.mountPoint());
    ASSERT_NE(row, nullptr);
    ThumbLoader& loader = w->browser().loader();
    QStringList loaded;
    QObject::connect(&loader, &ThumbLoader::loaded, w,
                     [&](const FolderLoadResult& r) { loaded.append(r.folder); });

    // The silent volume's load is under way, and the status strip says so.
    EXPECT_LT(timed([&] { clickRow(tree, row); }), kAnswerMs);
    EXPECT_EQ(tree->selectedRow(), row);
    EXPECT_TRUE(loader.busy());
    EXPECT_TRUE(w->StaticText1()->isVisible());
    EXPECT_EQ(w->StaticText1()->text(), "読み込み中...");

    // Another folder loads at once; the first load is left waiting.
    ASSERT_TRUE(QTest::qWaitFor([&] { return tree->findChildByPath(tree->rootRow(), shots()); }, 5000));
    QTreeWidgetItem* shotsRow = tree->findChildByPath(tree->rootRow(), shots());
    EXPECT_LT(timed([&] { clickRow(tree, shotsRow); }), kAnswerMs);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !loader.busy(); }, 5000));
    EXPECT_EQ(loaded, QStringList{shots()});
    EXPECT_FALSE(w->StaticText1()->isVisible());

    // "中止" ends a load that waits on the volume at once, with an empty grid.
    clickRow(tree, row);
    ASSERT_TRUE(loader.busy());
    EXPECT_LT(timed([&] { QTest::mouseClick(w->PushButton1(), Qt::LeftButton); }), kAnswerMs);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !loader.busy(); }, int(kAnswerMs)));
    EXPECT_FALSE(w->StaticText1()->isVisible());
    EXPECT_EQ(w->browser().model().count(), 0);

    // Closing does not wait for the loads left behind either.
    EXPECT_LT(timed([&] { open.close(); }), kAnswerMs);
    EXPECT_TRUE(dead.intruders().isEmpty()) << dead.intruders().join("; ").toStdString();
}

TEST_F(Window1VolumesTest, ExpandingARowOfAVolumeThatStoppedAnswersAtOnce)
{
    fixture::StoppedVolume volume;
    if (!volume.mount({"Trips/Rome", "Notes"}))
        GTEST_SKIP() << volume.skipReason().toStdString();
    OpenWindow open;
    Window1* w = open.window;
    w->show();
    auto* tree = qobject_cast<FolderTree*>(w->FolderList());
    ASSERT_NE(tree, nullptr);
    // It answered: its row can be opened.
    QTreeWidgetItem* row = answeredVolumeRow(tree, volume.mountPoint());
    ASSERT_NE(row, nullptr);

    volume.stop();
    {
        const Watchdog dog(volume, 3000);
        // Open, with no rows until the volume answers; choosing it too.
        EXPECT_LT(timed([&] { tree->expandItem(row); }), kAnswerMs);
        EXPECT_TRUE(row->isExpanded());
        EXPECT_EQ(row->childCount(), 0);
        EXPECT_LT(timed([&] { clickRow(tree, row); }), kAnswerMs);
        EXPECT_TRUE(w->browser().loader().busy());
    }
    volume.resume();
    ASSERT_TRUE(QTest::qWaitFor([&] { return row->childCount() == 2; }, 5000));
    EXPECT_EQ(row->child(0)->text(FolderRow::colName), "Notes");
    EXPECT_EQ(row->child(1)->text(FolderRow::colName), "Trips");
    EXPECT_LT(timed([&] { open.close(); }), kAnswerMs);
}

TEST_F(Window1VolumesTest, StopKeepsThePicturesReadWhileOthersWaitOnASlowShare)
{
    // Twenty pictures open at once; forty more take seconds each.
    constexpr int kFast = 20;
    fixture::SlowVolume share;
    if (!share.mount({"Shots"}, 3000, "slow"))
        GTEST_SKIP() << share.skipReason().toStdString();
    const QByteArray picture = fixture::makeJpeg(fixture::JpegSpec::typical());
    const QDir source(share.sourcePath() + "/Shots");
    for (int i = 0; i < 60; ++i) {
        QFile f(source.filePath(QStringLiteral("%1 %2.jpg").arg(i < kFast ? "fast" : "slow").arg(i, 2, 10, QChar('0'))));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(picture) == picture.size());
    }
    OpenWindow open;
    Window1* w = open.window;
    w->show();
    auto* tree = qobject_cast<FolderTree*>(w->FolderList());
    ASSERT_NE(tree, nullptr);
    QTreeWidgetItem* volume = answeredVolumeRow(tree, share.mountPoint());
    ASSERT_NE(volume, nullptr);
    tree->expandItem(volume);
    const QString shotsPath = share.mountPoint() + "/Shots";
    ASSERT_TRUE(QTest::qWaitFor([&] { return tree->findChildByPath(volume, shotsPath) != nullptr; }, 5000));
    ThumbLoader& loader = w->browser().loader();
    QList<FolderLoadResult> loaded;
    QObject::connect(&loader, &ThumbLoader::loaded, w, [&](const FolderLoadResult& r) { loaded.append(r); });

    clickRow(tree, tree->findChildByPath(volume, shotsPath));
    ASSERT_TRUE(QTest::qWaitFor([&] { return loader.runner().progress() >= kFast; }, 10000));
    QTest::qWait(300);   // every reader now waits on a slow picture
    ASSERT_TRUE(loader.busy());
    EXPECT_EQ(loader.runner().progress(), kFast);

    // "中止": the pictures read are laid out; the readers still waiting are
    // left behind.
    QTest::mouseClick(w->PushButton1(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !loader.busy(); }, 1000));
    EXPECT_EQ(w->browser().model().count(), kFast);
    ASSERT_EQ(loaded.size(), 1);
    EXPECT_TRUE(loaded[0].stopped);
    EXPECT_TRUE(loaded[0].error.isEmpty());

    // What they read once the share answers is dropped.
    QTest::qWait(3500);
    EXPECT_EQ(w->browser().model().count(), kFast);
    EXPECT_EQ(loaded.size(), 1);
    open.close();
}

// Run by the next test as a process of its own: with the eject preference
// on, the card opens, stops answering while its folders are tested for
// pictures, its row is chosen, and the application quits.
TEST_F(Window1VolumesTest, DISABLED_QuitWithAStoppedCard)
{
    const QString card = qEnvironmentVariable("KOVARA_STOPPED_CARD");
    const pid_t daemon = pid_t(qEnvironmentVariableIntValue("KOVARA_STOPPED_DAEMON"));
    ASSERT_FALSE(card.isEmpty());
    ASSERT_GT(daemon, 0);
    gPref[prefCamEject] = 1;
    Window1* w = Window1::instance();
    QStringList messages;
    w->browser().treeHost().controller().setMessageSink([&](const QString& m) { messages.append(m); });
    w->show();
    auto* tree = qobject_cast<FolderTree*>(w->FolderList());
    ASSERT_NE(tree, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return gFI == card && tree->selectedRow() && !w->browser().loader().busy();
    }, 20000));
    QTreeWidgetItem* row = volumeRow(tree, card);
    ASSERT_NE(row, nullptr);

    // Listed again; the card stops as its first row comes in, before its
    // folders' picture tests start.
    tree->collapseItem(row);
    bool stopped = false;
    QObject::connect(tree->model(), &QAbstractItemModel::rowsInserted, w, [&] {
        if (!stopped)
            stopped = fixture::stopProcess(daemon);
    });
    tree->expandItem(row);
    ASSERT_TRUE(QTest::qWaitFor([&] { return stopped; }, 5000));
    EXPECT_LT(timed([&] { clickRow(tree, row); }), kAnswerMs);

    std::puts("quitting");
    std::fflush(stdout);
    EXPECT_LT(timed([&] {
        QApplication::closeAllWindows();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }), kAnswerMs);
}

TEST_F(Window1VolumesTest, QuitsAtOnceWithTheEjectPreferenceOnAndAStoppedCard)
{
    fixture::StoppedVolume card;
    if (!card.mount({"DCIM/100TEST", "Trips/Rome"}))
        GTEST_SKIP() << card.skipReason().toStdString();
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("KOVARA_STOPPED_CARD", card.mountPoint());
    env.insert("KOVARA_STOPPED_DAEMON", QString::number(card.daemon()));
    // Leak checking at exit first stops every thread, which those waiting
    // on the stopped card never do.
    env.insert("ASAN_OPTIONS", env.value("ASAN_OPTIONS") + ":detect_leaks=0");
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=Window1VolumesTest.DISABLED_QuitWithAStoppedCard",
                 "--gtest_also_run_disabled_tests"});
    ASSERT_TRUE(child.waitForStarted());
    QByteArray output;
    const bool quitting = QTest::qWaitFor([&] {
        child.waitForReadyRead(50);
        output += child.readAll();
        return output.contains("quitting\n") || child.state() == QProcess::NotRunning;
    }, 30000);
    // The quit and the process's end, while the card keeps silent.
    const bool exited = quitting && child.waitForFinished(3000);
    if (!exited) {
        card.resume();
        if (!child.waitForFinished(30000))
            child.kill();
    }
    output += child.readAll();
    EXPECT_TRUE(quitting) << output.toStdString();
    EXPECT_TRUE(exited) << "the process did not end while the card kept silent: " << output.toStdString();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
}

TEST_F(Window1VolumesTest, AFileBoundOverAPathGetsNoRow)
{
    // As containers bind /etc/hosts: the mount table holds a file.
    QTemporaryDir source(QStringLiteral(KOVARA_BINARY_DIR "/kovara-file-XXXXXX"));
    ASSERT_TRUE(source.isValid());
    QFile hosts(source.filePath("hosts"));
    ASSERT_TRUE(hosts.open(QIODevice::WriteOnly));
    hosts.close();
    QString why;
    const QString folder = fixture::makeVolumeFolder("kovara-file-", &why);
    if (folder.isEmpty())
        GTEST_SKIP() << why.toStdString();
    const QString target = folder + "/hosts";
    QFile(target).open(QIODevice::WriteOnly);
    const QByteArray t = QFile::encodeName(target);
    if (mount(QFile::encodeName(hosts.fileName()).constData(), t.constData(), nullptr, MS_BIND, nullptr) != 0) {
        const QString err = QString::fromLocal8Bit(strerror(errno));
        QFile::remove(target);
        rmdir(QFile::encodeName(folder).constData());
        GTEST_SKIP() << "cannot bind a file: " << err.toStdString();
    }
    const auto cleanup = qScopeGuard([&] {
        umount2(t.constData(), MNT_DETACH);
        QFile::remove(target);
        rmdir(QFile::encodeName(folder).constData());
    });
    bool isVolume = false;
    for (const Platform::MountEntry& e : Platform::readSystemTable())
        isVolume = isVolume || (e.mountPoint == target && !Platform::isPseudoFileSystem(e.fsType));
    if (!isVolume)
        GTEST_SKIP() << "the build tree is on a file system that is no volume";

    OpenWindow open;
    Window1* w = open.window;
    w->show();
    auto* tree = qobject_cast<FolderTree*>(w->FolderList());
    ASSERT_NE(tree, nullptr);
    const VolumeProbe& probe = w->browser().treeHost().controller().volumeProbe();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !probe.underWay(target) && !volumeRow(tree, target); }, 5000));
    EXPECT_EQ(volumeRow(tree, target), nullptr);
}

} // namespace
