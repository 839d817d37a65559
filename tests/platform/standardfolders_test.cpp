#include "platform/osversion.h"
#include "platform/standardfolders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

TEST(StandardFolders, PreferencesFolderFollowsXdgConfigHome)
{
    QTemporaryDir tmp;
    const QByteArray old = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(tmp.path()));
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

TEST(OsVersion, LinuxSelectsNoMacLook)
{
    EXPECT_TRUE(Platform::osProductVersion().isEmpty());
}
