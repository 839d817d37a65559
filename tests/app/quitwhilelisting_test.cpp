// The real application quit through ファイル → 終了 (its key, on a virtual X
// display) while the folder tree is still listing a desktop of many
// thousand folders on a thread left behind: every quit ends with status 0,
// having written the settings, and none crashes in the teardown that the
// listing would otherwise outlive.
#include "support/smalltmpfs.h"
#include "support/virtualdisplay.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <sys/stat.h>

namespace {

const QString kBinary = QStringLiteral(KOVARA_BINARY_DIR "/src/kovara-mini");
// Listing this many folders, each looked into for a subfolder, takes the
// tree seconds: long enough for every quit below to fall inside it.
constexpr int kDesktopFolders = 60000;
// A quit that meets the listing at the wrong moment of the teardown is
// rare: many quits, at moments spread over the listing.
constexpr int kQuits = 20;

// Runs a tool to its end, or kills it after ms; its standard output.
QByteArray runTool(const QString& program, const QStringList& args, const QProcessEnvironment& env, int ms)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, args);
    if (!p.waitForFinished(ms)) {
        p.kill();
        p.waitForFinished(2000);
        return {};
    }
    return p.readAllStandardOutput().trimmed();
}

// The names of the process's threads, as /proc shows them.
QStringList threadNames(qint64 pid)
{
    QStringList names;
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString& t : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks + QLatin1Char('/') + t + QStringLiteral("/comm"));
        if (comm.open(QIODevice::ReadOnly))
            names << QString::fromUtf8(comm.readAll().trimmed());
    }
    return names;
}

class QuitWhileListing : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        home_ = std::make_unique<QTemporaryDir>();
        const QString desktopPath = home_->filePath(QStringLiteral("Desktop"));
        const QByteArray desktop = QFile::encodeName(desktopPath);
        ::mkdir(desktop.constData(), 0755);
        // A tmpfs over it where one can be had: quicker to fill and to empty.
        desktopDisk_ = std::make_unique<fixture::SmallTmpfs>(desktopPath, kDesktopFolders + 100, "256m");
        for (int i = 0; i < kDesktopFolders; ++i)
            ::mkdir((desktop + "/folder " + QByteArray::number(i)).constData(), 0755);
        display_ = std::make_unique<fixture::VirtualDisplay>();
    }
    static void TearDownTestSuite()
    {
        display_.reset();
        desktopDisk_.reset();
        home_.reset();
    }

    void SetUp() override
    {
        if (!QFileInfo::exists(kBinary))
            GTEST_SKIP() << "application not built";
        if (!display_->running())
            GTEST_SKIP() << display_->skipReason().toStdString();
        xdotool_ = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
        if (xdotool_.isEmpty())
            GTEST_SKIP() << "xdotool is not installed";
        env_ = QProcessEnvironment::systemEnvironment();
        env_.insert(QStringLiteral("HOME"), home_->path());
        env_.insert(QStringLiteral("XDG_CONFIG_HOME"), home_->filePath(QStringLiteral(".config")));
        env_.insert(QStringLiteral("DISPLAY"), display_->name());
        env_.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env_.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    }

    static std::unique_ptr<QTemporaryDir> home_;
    static std::unique_ptr<fixture::SmallTmpfs> desktopDisk_;
    static std::unique_ptr<fixture::VirtualDisplay> display_;
    QString xdotool_;
    QProcessEnvironment env_;
};

std::unique_ptr<QTemporaryDir> QuitWhileListing::home_;
std::unique_ptr<fixture::SmallTmpfs> QuitWhileListing::desktopDisk_;
std::unique_ptr<fixture::VirtualDisplay> QuitWhileListing::display_;

TEST_F(QuitWhileListing, EveryQuitEndsCleanlyAndKeepsTheSettings)
{
    const QString pref2 = home_->filePath(QStringLiteral(".config/Zizuvarore/pref2"));
    int metTheListing = 0;
    for (int i = 0; i < kQuits; ++i) {
        SCOPED_TRACE(i);
        QFile::remove(pref2);
        QProcess app;
        app.setProcessEnvironment(env_);
        app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        app.start(kBinary, {});
        ASSERT_TRUE(app.waitForStarted(10000));
        const QByteArray window = runTool(
            xdotool_, {"search", "--sync", "--onlyvisible", "--pid", QString::number(app.processId())}, env_,
            30000).split('\n').value(0);
        ASSERT_FALSE(window.isEmpty()) << "the main window did not appear";
        // Quits at different moments of the listing.
        QThread::msleep(static_cast<unsigned long>(20 + (i % 10) * 40));
        if (threadNames(app.processId()).contains(QStringLiteral("folder list")))
            ++metTheListing;
        runTool(xdotool_, {"windowfocus", "--sync", QString::fromLatin1(window)}, env_, 10000);
        runTool(xdotool_, {"key", "--clearmodifiers", "ctrl+q"}, env_, 10000);
        const bool ended = app.waitForFinished(20000);
        if (!ended) {
            // Where it waits, for the failure message.
            const QString gdb = QStandardPaths::findExecutable(QStringLiteral("gdb"));
            if (!gdb.isEmpty())
                std::fputs(runTool(gdb, {"-p", QString::number(app.processId()), "-batch", "-ex",
                                         "thread apply all bt 12"}, env_, 60000).constData(), stderr);
            app.kill();
            app.waitForFinished(5000);
        }
        ASSERT_TRUE(ended) << "the application did not quit";
        EXPECT_EQ(app.exitStatus(), QProcess::NormalExit) << "crashed";
        EXPECT_EQ(app.exitCode(), 0);
        EXPECT_TRUE(QFileInfo::exists(pref2)) << "the settings were not written";
    }
    // Most quits must have met the listing, or the test proves little.
    EXPECT_GE(metTheListing, kQuits / 2);
}

} // namespace
