#include "platform/osversion.h"
#include "platform/standardfolders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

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

TEST(StandardFolders, SettingsFilesAreReadOnlyWhenRegularAndSmall)
{
    QTemporaryDir tmp;
    const auto write = [&](const char* name, const QByteArray& data) {
        QFile f(tmp.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
        return f.fileName();
    };
    const QString fifo = tmp.filePath(QStringLiteral("MySampleToolbar"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString link = tmp.filePath(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(write("small", "abc"), link));
    struct Case { QString path; std::optional<QByteArray> expected; };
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

TEST(OsVersion, LinuxSelectsNoMacLook)
{
    EXPECT_TRUE(Platform::osProductVersion().isEmpty());
}
