// Runs the application itself: it must read the preferences file before the
// main window opens and write it back when it quits after a document.
#include "core/conversions.h"
#include "core/preffile.h"
#include "support/filebytes.h"

#include <QApplication>
#include <QPalette>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// The path to the built application, taken from the build directory.
const QString kBinary = QStringLiteral(KOVARA_BINARY_DIR "/src/kovara-mini");

// Starts the application with one document and waits for it to quit.
void runWithDocument(const QString& configHome, const QString& document)
{
    QProcess app;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Pointing the config home at the temporary folder makes the application keep its settings
    // under configHome/Zizuvarore.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    // The offscreen platform lets the application run without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    app.setProcessEnvironment(env);
    app.start(kBinary, {document});
    // An ASSERT in this helper ends only the helper, and the calling test goes on.
    ASSERT_TRUE(app.waitForFinished(60000)) << "the application did not quit";
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(app.exitCode(), 0);
}

} // namespace

TEST(StartUp, FirstRunCreatesTheFolderAndQuittingWritesPref2)
{
    if (!QFileInfo::exists(kBinary))
        GTEST_SKIP() << "application not built";
    QTemporaryDir home;
    const QString plain = home.filePath(QStringLiteral("note.txt"));
    // An empty file is enough to serve as the document.
    QFile(plain).open(QIODevice::WriteOnly);

    runWithDocument(home.path(), plain);
    const auto written = PrefFile::read(fixture::readBytes(home.filePath(QStringLiteral("Zizuvarore/pref2"))));
    ASSERT_TRUE(written);
    // These counts match gPref's 101 and gPrefS's 51 elements.
    EXPECT_EQ(written->numbers.size(), 101);
    EXPECT_EQ(written->strings.size(), 51);
    // The bytes 255, 255 and 192 are packed high to low: 16711680 + 65280 + 192 = 16777152.
    EXPECT_EQ(written->numbers[4], 255 * 65536 + 255 * 256 + 192);
    EXPECT_EQ(written->strings[2], "JPEG:jpe;jpeg;jpg");
    // The selection colour defaults to the desktop's highlight colour.
    EXPECT_EQ(written->numbers[5],
              Globals::gClrCtoI(QApplication::palette().color(QPalette::Active, QPalette::Highlight)));
    // filter() matches substrings, so any leftover file with "pref2" in its name would show up
    // next to it.
    EXPECT_EQ(QDir(home.filePath(QStringLiteral("Zizuvarore")))
                  .entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("pref2")),
              QStringList{"pref2"});
}

TEST(StartUp, SettingsThatAreNotRegularFilesAreIgnored)
{
    if (!QFileInfo::exists(kBinary))
        GTEST_SKIP() << "application not built";
    QTemporaryDir home;
    const QString folder = home.filePath(QStringLiteral("Zizuvarore"));
    QDir().mkpath(folder);
    // Opening a FIFO for reading waits for a writer that never comes. The
    // quit replaces pref2 whole; the toolbar file, unchanged, stays a folder.
    ASSERT_EQ(mkfifo(QFile::encodeName(folder + QStringLiteral("/pref2")).constData(), 0600), 0);
    // A folder takes the place of the toolbar file.
    QDir().mkpath(folder + QStringLiteral("/MySampleToolbar"));
    const QString plain = home.filePath(QStringLiteral("note.txt"));
    QFile(plain).open(QIODevice::WriteOnly);

    runWithDocument(home.path(), plain);
}

TEST(StartUp, StoredPreferencesSurviveARun)
{
    if (!QFileInfo::exists(kBinary))
        GTEST_SKIP() << "application not built";
    QTemporaryDir home;
    QDir().mkpath(home.filePath(QStringLiteral("Zizuvarore")));
    PrefFile::Contents stored;
    // Indices 0 to 100 give the full 101 numbers, and 0 to 50 below give the 51 strings.
    for (int i = 0; i <= 100; ++i)
        stored.numbers.append(0);
    stored.numbers[0] = 100;
    stored.numbers[4] = 0x123456;
    stored.numbers[20] = 6;
    stored.numbers[72] = 1;
    for (int i = 0; i <= 50; ++i)
        stored.strings.append(QString());
    stored.strings[0] = QStringLiteral("50");
    stored.strings[41] = QStringLiteral("/opt/地球");
    {
        QFile f(home.filePath(QStringLiteral("Zizuvarore/pref2")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Closing the file at the end of this scope puts the bytes on disk before the application
        // reads them.
        f.write(PrefFile::write(stored));
    }
    const QString plain = home.filePath(QStringLiteral("note.txt"));
    QFile(plain).open(QIODevice::WriteOnly);

    runWithDocument(home.path(), plain);
    const auto written = PrefFile::read(fixture::readBytes(home.filePath(QStringLiteral("Zizuvarore/pref2"))));
    ASSERT_TRUE(written);
    EXPECT_EQ(written->numbers[4], 0x123456);
    EXPECT_EQ(written->numbers[72], 1);
    // A non-ASCII path must come back unchanged after a read and a write.
    EXPECT_EQ(written->strings[41], "/opt/地球");
}
