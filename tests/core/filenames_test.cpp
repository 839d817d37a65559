/*
 * Tests the file name helpers. They split a name at its last dot into body and extension, read the
 * extension alone, and spot names that start with a dot. gFileMatch is expected to accept only an
 * existing folder checked against the MACS and fold codes, in any letter case.
 */
#include "core/filenames.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(FileNames, BodyAndExtension)
{
    struct Case {
        const char* name;
        const char* body;
        const char* extension;
    };
    const Case cases[] = {
        {"IMG_0001.JPG", "IMG_0001", "JPG"},
        {"a.b.c", "a.b", "c"},
        {"a..b", "a.", "b"},
        {".profile", "", "profile"},
        {"photo.", "photo", ""},
        {"写真.jpeg", "写真", "jpeg"},
    };
    for (const Case& c : cases) {
        // Both outputs start as old, so each case shows that both were written, even when the
        // result is empty.
        QString body = QStringLiteral("old"), extension = QStringLiteral("old");
        // .profile splits into an empty body and profile, and a..b cuts at the last dot, giving a.
        // and b.
        Globals::gExtractBodyAndExtn(QString::fromUtf8(c.name), body, extension);
        EXPECT_EQ(body, QString::fromUtf8(c.body)) << c.name;
        EXPECT_EQ(extension, QString::fromUtf8(c.extension)) << c.name;
    }
}

TEST(FileNames, NameWithoutDotLeavesTheExtensionAlone)
{
    QString body, extension = QStringLiteral("kept");
    Globals::gExtractBodyAndExtn(QStringLiteral("README"), body, extension);
    // With no dot, the body is the whole name and extension keeps what it held before.
    EXPECT_EQ(body, "README");
    EXPECT_EQ(extension, "kept");
}

TEST(FileNames, ExtensionAndHiddenNames)
{
    EXPECT_EQ(Globals::gExtractExtn(QStringLiteral("archive.tar.gz")), "gz");
    EXPECT_EQ(Globals::gExtractExtn(QStringLiteral("Makefile")), "");
    EXPECT_EQ(Globals::gExtractExtn(QStringLiteral("x.app")), "app");
    // Only a leading dot counts; a.b and an empty name are not dotted.
    EXPECT_TRUE(Globals::gDottedFI(QStringLiteral(".DS_Store")));
    EXPECT_FALSE(Globals::gDottedFI(QStringLiteral("a.b")));
    EXPECT_FALSE(Globals::gDottedFI(QString()));
}

TEST(FileNames, OnlyFoldersMatchTheFolderCodes)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString file = tmp.filePath(QStringLiteral("a.jpg"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();

    EXPECT_TRUE(Globals::gFileMatch(tmp.path(), QStringLiteral("MACS"), QStringLiteral("fold")));
    EXPECT_TRUE(Globals::gFileMatch(tmp.path(), QStringLiteral("macs"), QStringLiteral("FOLD")));
    // A regular file, a missing path, an empty path, another creator code and empty codes all fail
    // the match.
    EXPECT_FALSE(Globals::gFileMatch(file, QStringLiteral("MACS"), QStringLiteral("fold")));
    EXPECT_FALSE(Globals::gFileMatch(tmp.filePath(QStringLiteral("gone")), QStringLiteral("MACS"),
                                     QStringLiteral("fold")));
    EXPECT_FALSE(Globals::gFileMatch(QString(), QStringLiteral("MACS"), QStringLiteral("fold")));
    EXPECT_FALSE(Globals::gFileMatch(tmp.path(), QStringLiteral("KvMn"), QStringLiteral("fold")));
    EXPECT_FALSE(Globals::gFileMatch(file, QString(), QString()));
}
