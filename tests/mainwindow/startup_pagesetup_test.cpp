// Runs the application itself with a FIFO named "printSetup" in its settings
// folder: the start-up must not open it, whether the page setup is kept or
// not. Opening a FIFO for reading waits for a writer; the test plays that
// writer whenever the application waits, so a start-up that opens the FIFO
// is caught instead of hanging the test.
#include "core/preffile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kBinary = QStringLiteral(KOVARA_BINARY_DIR "/src/kovara-mini");

// Preferences at their defaults but for "ページ設定の情報を保持する" (entry 63).
QByteArray preferences(qint64 keepPageSetup)
{
    PrefFile::Contents stored;
    for (int i = 0; i <= 100; ++i)
        stored.numbers.append(0);
    stored.numbers[0] = 100;
    stored.numbers[63] = keepPageSetup;
    for (int i = 0; i <= 50; ++i)
        stored.strings.append(QString());
    stored.strings[0] = QStringLiteral("50");
    return PrefFile::write(stored);
}

// True when something holds the FIFO open for reading: opening its other
// end without waiting succeeds only then. Closing it again ends the reader's
// wait with an empty file.
bool releaseReader(const QByteArray& fifo)
{
    const int fd = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK);
    if (fd < 0)
        return false;
    struct stat st {};
    const bool wasFifo = ::fstat(fd, &st) == 0 && S_ISFIFO(st.st_mode);
    ::close(fd);
    return wasFifo;
}

class StartUpPageSetupFifo : public ::testing::TestWithParam<qint64> {};

TEST_P(StartUpPageSetupFifo, IsNeverOpened)
{
    if (!QFileInfo::exists(kBinary))
        GTEST_SKIP() << "application not built";
    QTemporaryDir home;
    const QString folder = home.filePath(QStringLiteral("Zizuvarore"));
    ASSERT_TRUE(QDir().mkpath(folder));
    {
        QFile pref2(folder + QStringLiteral("/pref2"));
        ASSERT_TRUE(pref2.open(QIODevice::WriteOnly));
        pref2.write(preferences(GetParam()));
    }
    const QByteArray fifo = QFile::encodeName(folder + QStringLiteral("/printSetup"));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    const QString plain = home.filePath(QStringLiteral("note.txt"));
    QFile(plain).open(QIODevice::WriteOnly);

    // With a document the application opens its window, reads the document
    // and quits.
    QProcess app;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    app.setProcessEnvironment(env);
    app.start(kBinary, {plain});
    ASSERT_TRUE(app.waitForStarted());
    bool opened = false;
    QElapsedTimer guard;
    guard.start();
    while (!app.waitForFinished(20)) {
        opened = releaseReader(fifo) || opened;
        // Released from the FIFO, an old start-up may still wait on an
        // alert nobody answers.
        if (guard.hasExpired(120000)) {
            app.kill();
            app.waitForFinished();
            FAIL() << "the application did not quit; opened the FIFO: " << opened;
        }
    }
    EXPECT_FALSE(opened) << "the start-up opened the FIFO";
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(app.exitCode(), 0);
}

INSTANTIATE_TEST_SUITE_P(KeepingOffAndOn, StartUpPageSetupFifo, ::testing::Values(0, 1));

} // namespace
