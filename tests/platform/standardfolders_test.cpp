/*
 * Checks where the preferences and desktop folders lie and which paths count as regular files. It
 * also checks that readSettingsFile returns contents only for regular files within a size limit,
 * following links, even while a FIFO is swapped in under its name. On Linux the OS product version
 * is empty.
 */
#include "platform/osversion.h"
#include "platform/standardfolders.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

#include <sys/stat.h>

TEST(StandardFolders, PreferencesFolderFollowsXdgConfigHome)
{
    QTemporaryDir tmp;
    const QByteArray old = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(tmp.path()));
    // The preferences folder is Zizuvarore under whatever XDG_CONFIG_HOME names.
    EXPECT_EQ(Platform::preferencesFolder(), tmp.path() + QStringLiteral("/Zizuvarore"));
    qputenv("XDG_CONFIG_HOME", old);
}

TEST(StandardFolders, DesktopFolderExists)
{
    EXPECT_TRUE(QDir(Platform::desktopFolder()).exists());
}

TEST(StandardFolders, RegularFilesOnly)
{
    QTemporaryDir tmp;
    const QString file = tmp.filePath(QStringLiteral("写真.jpg"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    const QString fifo = tmp.filePath(QStringLiteral("fifo.jpg"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_TRUE(Platform::isRegularFile(file));
    EXPECT_FALSE(Platform::isRegularFile(fifo));
    EXPECT_FALSE(Platform::isRegularFile(tmp.path()));
    EXPECT_FALSE(Platform::isRegularFile(tmp.filePath(QStringLiteral("missing"))));
}

TEST(StandardFolders, SettingsFilesAreReadOnlyWhenRegularAndSmall)
{
    QTemporaryDir tmp;
    const auto write = [&](const char* name, const QByteArray& data) {
        QFile f(tmp.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
        return f.fileName();
    };
    // The FIFO has a settings-file name, so only its type tells it apart.
    const QString fifo = tmp.filePath(QStringLiteral("MySampleToolbar"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString link = tmp.filePath(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(write("small", "abc"), link));
    struct Case { QString path; std::optional<QByteArray> expected; };
    // With a limit of 16, a 16-byte file is read and a 17-byte one refused; an empty file gives an
    // empty array rather than nothing, and a character device gives nothing.
    const Case cases[] = {
        {write("small", "abc"), QByteArray("abc")},
        {write("exact", QByteArray(16, 'x')), QByteArray(16, 'x')},
        {write("empty", {}), QByteArray()},
        {write("big", QByteArray(17, 'x')), std::nullopt},
        {link, QByteArray("abc")},
        {fifo, std::nullopt},
        {tmp.path(), std::nullopt},
        {QStringLiteral("/dev/zero"), std::nullopt},
        {tmp.filePath(QStringLiteral("missing")), std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Platform::readSettingsFile(c.path, 16), c.expected) << c.path.toStdString();
}

// A FIFO swapped in for a settings file just after a check by name would
// block the opening, and so the start-up. Here the name flips between a
// regular file and a FIFO all the time while the file is read over and over;
// every read must answer at once. A reader that stops making progress is
// waiting in a FIFO's opening: the test releases it by opening the other end.
TEST(StandardFolders, ASettingsFileSwappedForAFifoNeverBlocks)
{
    QTemporaryDir tmp;
    const QByteArray file = QFile::encodeName(tmp.filePath(QStringLiteral("pref2")));
    const QByteArray fifo = QFile::encodeName(tmp.filePath(QStringLiteral("swap")));
    {
        QFile f(QString::fromUtf8(file));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("abc");
    }
    ASSERT_EQ(mkfifo(fifo.constData(), 0600), 0);
    // RENAME_EXCHANGE swaps the two names in one step, so the name always leads to either the file
    // or the FIFO; file systems without it skip the test.
    if (renameat2(AT_FDCWD, file.constData(), AT_FDCWD, fifo.constData(), RENAME_EXCHANGE) != 0)
        GTEST_SKIP() << "this file system cannot exchange two names: " << strerror(errno);

    constexpr int kReads = 20000;
    std::atomic<bool> done{false};
    std::atomic<int> reads{0};
    std::thread swapper([&] {
        while (!done.load())
            renameat2(AT_FDCWD, file.constData(), AT_FDCWD, fifo.constData(), RENAME_EXCHANGE);
    });
    std::thread reader([&] {
        for (int i = 0; i < kReads && !done.load(); ++i) {
            const auto data = Platform::readSettingsFile(QString::fromUtf8(file), 16);
            // After done is set, the release loop may open a FIFO's other end, so what a read
            // returns then is not checked.
            if (!done.load()) {
                // A FIFO must be refused, giving nothing; the regular file gives its three bytes.
                EXPECT_TRUE(!data || *data == "abc");
            }
            ++reads;
        }
    });
    bool blocked = false;
    int seen = -1;
    QElapsedTimer still;
    still.start();
    // Polls every 10 ms; a count unchanged for over a second means the reader is stuck, and done
    // stops both threads.
    while (reads.load() < kReads && !blocked) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (reads.load() != seen) {
            seen = reads.load();
            still.restart();
        } else if (still.hasExpired(1000)) {
            blocked = true;
            done = true;
        }
    }
    done = true;
    swapper.join();
    // A reader waiting in a FIFO's opening is let go by opening the other end.
    while (blocked && reads.load() < kReads && reads.load() == seen) {
        for (const QByteArray& name : {file, fifo}) {
            const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    reader.join();
    EXPECT_FALSE(blocked) << "a read waited in the opening of a FIFO";
}

TEST(OsVersion, LinuxSelectsNoMacLook)
{
    EXPECT_TRUE(Platform::osProductVersion().isEmpty());
}
