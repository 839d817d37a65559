/*
 * Tests PrefStore, which loads the preference arrays from the pref2 file in a folder, falls back
 * to the older pref file, and saves them back. Each test starts from the InitColor and InitPref
 * defaults in a fresh temporary folder while a GlobalsGuard is held. The cases cover first start,
 * round trips, and truncated or malformed files. They also cover the entry-0 counts that decide
 * how many values are written, range and on/off clamping on load, and the legacy mapping of print
 * settings. The last group covers saves that fail without harming the earlier file.
 */
#include "core/appinit.h"
#include "core/globals.h"
#include "core/preffile.h"
#include "core/prefstore.h"
#include "support/filesizelimit.h"
#include "support/globalsguard.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

class PrefStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        // The folder is not created here, so each test starts with it missing.
        folder = tmp.filePath(QStringLiteral("Zizuvarore"));
        resetDefaults();
    }

    static void resetDefaults()
    {
        // Cleared before the init steps, so any entry they do not set reads as 0 or empty.
        gPref.fill(0);
        gPrefS.fill(QString());
        AppInit::InitColor();
        AppInit::InitPref(QColor(51, 153, 255));
    }

    QString file(const char* name) const { return QDir(folder).filePath(QString::fromLatin1(name)); }

    // Creates the folder first, since this can run before any save has made it.
    void writeFile(const char* name, const QByteArray& bytes) const
    {
        QDir().mkpath(folder);
        QFile f(file(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    static QByteArray readFile(const QString& path)
    {
        QFile f(path);
        // A missing or unreadable file reads as empty bytes.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Every entry changed from its default, each to a value valid for it.
    static void changeEverything()
    {
        for (int i = 1; i <= 100; ++i)
            gPref[i] = PrefStore::sanitize(i, 1000 + i);
        for (int i = 1; i <= 50; ++i)
            gPrefS[i] = QStringLiteral("s%1").arg(i);
    }

    GlobalsGuard guard;
    QTemporaryDir tmp;
    QString folder;
};

} // namespace

TEST_F(PrefStoreTest, FirstStartCreatesTheFolderAndKeepsDefaults)
{
    const auto before = gPref;
    PrefStore::LoadPref(folder);
    // With neither file present, the load creates the folder and leaves gPref at its defaults.
    EXPECT_TRUE(QDir(folder).exists());
    EXPECT_EQ(gPref, before);
}

TEST_F(PrefStoreTest, RoundTripThroughTheFile)
{
    changeEverything();
    const auto pref = gPref;
    const auto prefS = gPrefS;
    // Defaults are restored between the save and the load, so every value checked afterwards must
    // come from the file.
    ASSERT_TRUE(PrefStore::SavePref(folder));
    resetDefaults();
    PrefStore::LoadPref(folder);
    EXPECT_EQ(gPref, pref);
    EXPECT_EQ(gPrefS, prefS);
}

TEST_F(PrefStoreTest, DefaultFileHasAllEntries)
{
    ASSERT_TRUE(PrefStore::SavePref(folder));
    const auto contents = PrefFile::read(readFile(file("pref2")));
    ASSERT_TRUE(contents);
    EXPECT_EQ(contents->numbers.size(), 101);
    EXPECT_EQ(contents->strings.size(), 51);
    // The counts follow the default count entries: 100 gives 101 numbers and the text 50 gives 51
    // strings.
    EXPECT_EQ(contents->numbers[0], 100);
    EXPECT_EQ(contents->strings[0], "50");
}

TEST_F(PrefStoreTest, TruncatedFileIsReadWholeOrIgnoredWhole)
{
    changeEverything();
    const auto changed = gPref;
    const auto changedS = gPrefS;
    ASSERT_TRUE(PrefStore::SavePref(folder));
    const QByteArray full = readFile(file("pref2"));
    resetDefaults();
    const auto defaults = gPref;
    const auto defaultsS = gPrefS;
    // Each prefix, from empty up to one byte short, must leave every default in place. Only the
    // full file gives the changed values, and no mix of the two is accepted.
    for (qsizetype n = 0; n <= full.size(); ++n) {
        writeFile("pref2", full.left(n));
        resetDefaults();
        PrefStore::LoadPref(folder);
        const bool whole = gPref == changed && gPrefS == changedS;
        const bool ignored = gPref == defaults && gPrefS == defaultsS;
        EXPECT_TRUE(n == full.size() ? whole : ignored) << "length " << n;
    }
}

TEST_F(PrefStoreTest, ShorterCountsKeepDefaultsBeyondThem)
{
    PrefFile::Contents c;
    // Five numbers with count entry 80 and two strings with count text 3; every entry past what
    // the file holds keeps its default.
    c.numbers = {80, 0, 0, 0, 42};
    c.strings = {QStringLiteral("3"), QStringLiteral("PICT:x")};
    writeFile("pref2", PrefFile::write(c));
    PrefStore::LoadPref(folder);
    EXPECT_EQ(gPref[0], 80);
    EXPECT_EQ(gPref[4], 42);
    EXPECT_EQ(gPref[prefSplitX], 200);
    EXPECT_EQ(gPrefS[1], "PICT:x");
    EXPECT_EQ(gPrefS[2], "JPEG:jpe;jpeg;jpg");
    // The next write keeps only what the counts now say.
    ASSERT_TRUE(PrefStore::SavePref(folder));
    const auto back = PrefFile::read(readFile(file("pref2")));
    ASSERT_TRUE(back);
    // The save writes up to the loaded counts: 80 gives 81 numbers and 3 gives 4 strings.
    EXPECT_EQ(back->numbers.size(), 81);
    EXPECT_EQ(back->strings.size(), 4);
}

TEST_F(PrefStoreTest, StoredValuesAreClampedToTheirRanges)
{
    struct Case {
        int index;
        qint64 stored, loaded;
    };
    // A choice outside its set takes the preference's default.
    const Case cases[] = {
        {prefCount, 500, 100},           {prefCount, -4, 100},
        {prefCount, 0, 100},             {prefCount, 80, 80},
        {prefBkClr, 0x7F123456, 0x123456}, {prefSeClr, -1, 0xFFFFFF},
        {prefPrtCutMarkClr, 0x1000000, 0}, {prefTypeListCount, 1000, 50},
        {prefTypeListCount, -2, 0},      {prefLastPage, 9, 0},
        {prefLastPage, -1, 0},           {prefLastPage, 6, 6},
        {prefVolumeMode, 3, 0},          {prefVolumeMode, 5, 0},
        {prefVolumeMode, -1, 0},         {prefVolumeMode, 2, 2},
        {prefPrtResolution, 1, 1},       {prefPrtResolution, 2, 5},
        {prefPrtResolution, 3, 5},       {prefPrtResolution, 5, 5},
        {prefPrtDefaultArea, 0, 0},      {prefPrtDefaultArea, 16, 16},
        {prefPrtDefaultArea, 8, 1},      {prefPrtDefaultArea, 17, 1},
        {prefPrtDefaultArea, -4, 1},     {prefSplitX, -7, -7},
    };
    // Each case writes a full file with only its index set, then loads it. prefCount 500 becomes
    // 100, prefBkClr 0x7F123456 keeps its low 24 bits as 0x123456, prefTypeListCount 1000 clamps
    // to 50, prefPrtResolution 2 becomes 5, and prefSplitX keeps -7.
    for (const Case& c : cases) {
        resetDefaults();
        PrefFile::Contents contents;
        for (int i = 0; i <= 100; ++i)
            contents.numbers.append(i == c.index ? c.stored : (i == 0 ? 100 : 0));
        // Every index not under test is written as 0 except entry 0, which is 100, so all 101
        // numbers are read.
        writeFile("pref2", PrefFile::write(contents));
        PrefStore::LoadPref(folder);
        EXPECT_EQ(gPref[c.index], c.loaded) << "index " << c.index << " stored " << c.stored;
    }
}

// A count entry of 0 or less (or above 100) read from the file must not
// shrink the next file: every preference is written, at every quit after.
TEST_F(PrefStoreTest, CountEntryOutsideItsRangeKeepsEveryPreference)
{
    for (const qint64 stored : {0, -5, 101}) {
        resetDefaults();
        changeEverything();
        PrefFile::Contents contents;
        for (int i = 0; i <= 100; ++i)
            contents.numbers.append(gPref[static_cast<size_t>(i)]);
        // Only entry 0 is out of range; every other entry holds a changed, valid value.
        contents.numbers[0] = stored;
        contents.strings = {QStringLiteral("50")};
        writeFile("pref2", PrefFile::write(contents));
        const auto changed = gPref;
        // Two load-and-save rounds check that the repaired count is what gets written: after each
        // round the file holds 101 numbers with entry 0 at 100.
        for (int restart = 0; restart < 2; ++restart) {
            resetDefaults();
            PrefStore::LoadPref(folder);
            ASSERT_TRUE(PrefStore::SavePref(folder));
            const auto back = PrefFile::read(readFile(file("pref2")));
            ASSERT_TRUE(back);
            ASSERT_EQ(back->numbers.size(), 101) << "entry 0 stored as " << stored << ", restart " << restart;
            EXPECT_EQ(back->numbers[0], 100);
            for (int i = 1; i <= 100; ++i)
                EXPECT_EQ(back->numbers[i], changed[static_cast<size_t>(i)]) << "index " << i;
        }
    }
}

TEST_F(PrefStoreTest, WrongCountsLeaveEveryDefault)
{
    const auto defaults = gPref;
    QByteArray bytes = PrefFile::write(PrefFile::Contents{{100, 1, 2}, {}});
    // Byte 8 is the low byte of the number count, which follows the 5 header bytes. 102 is above
    // the 101 allowed, so the whole file is refused.
    bytes[8] = char(102);   // number count 3 -> 102
    writeFile("pref2", bytes);
    PrefStore::LoadPref(folder);
    EXPECT_EQ(gPref, defaults);
}

TEST_F(PrefStoreTest, LegacyFileGivesNinePrintSettingsAndStrings)
{
    PrefFile::Contents legacy;
    // Thirty-four numbers from 900 to 933, so position p holds 900+p.
    for (int i = 0; i < 34; ++i)
        legacy.numbers.append(900 + i);
    legacy.strings = {QStringLiteral("50"), QStringLiteral("PICT:old")};
    writeFile("pref", PrefFile::write(legacy));
    const auto defaults = gPref;
    PrefStore::LoadPref(folder);
    // Print settings move from their legacy positions to indexes 63 to 74. Position 12 is not
    // moved, so index 72 keeps its default.
    const std::pair<int, int> moved[] = {{3, 63}, {5, 65}, {6, 66}, {7, 67}, {8, 68},
                                         {9, 69}, {11, 71}, {13, 73}, {32, 74}};
    auto expected = defaults;
    for (const auto& [position, index] : moved)
        expected[index] = PrefStore::sanitize(index, 900 + position);
    EXPECT_EQ(gPref, expected);
    EXPECT_EQ(gPref[66], 906) << "a length keeps its value";
    EXPECT_EQ(gPref[68], 1) << "an on/off preference becomes 1";
    EXPECT_EQ(gPrefS[1], "PICT:old");
    EXPECT_EQ(gPrefS[2], "JPEG:jpe;jpeg;jpg");
}

TEST_F(PrefStoreTest, ShortLegacyFileMovesOnlyWhatItHas)
{
    PrefFile::Contents legacy;
    // Only positions 0 to 9 exist, so 3 and 5 to 9 move and the rest keep their defaults.
    for (int i = 0; i < 10; ++i)
        legacy.numbers.append(1);
    writeFile("pref", PrefFile::write(legacy));
    PrefStore::LoadPref(folder);
    EXPECT_EQ(gPref[69], 1);
    EXPECT_EQ(gPref[71], 1);   // default, position 11 missing
    EXPECT_EQ(gPref[73], 1);   // default
    EXPECT_EQ(gPref[74], 0);   // default, position 32 missing
}

TEST_F(PrefStoreTest, Pref2WinsOverTheLegacyFile)
{
    // The legacy file holds 77 at position 3; with pref2 present, that 77 does not replace the
    // value loaded from pref2.
    PrefFile::Contents legacy{{0, 0, 0, 77}, {}};
    writeFile("pref", PrefFile::write(legacy));
    gPref[prefPrtKeepSetup] = 1;
    ASSERT_TRUE(PrefStore::SavePref(folder));
    resetDefaults();
    PrefStore::LoadPref(folder);
    EXPECT_EQ(gPref[prefPrtKeepSetup], 1);
    EXPECT_TRUE(QFile::exists(file("pref")));   // never touched
}

TEST_F(PrefStoreTest, SaveCreatesAMissingFolder)
{
    EXPECT_FALSE(QDir(folder).exists());
    ASSERT_TRUE(PrefStore::SavePref(folder));
    EXPECT_TRUE(QFile::exists(file("pref2")));
}

TEST_F(PrefStoreTest, SaveReplacesTheFileWholeAndLeavesNoWorkFiles)
{
    // The junk file is replaced, and the listing, which includes hidden files, shows nothing left
    // beside pref2.
    writeFile("pref2", QByteArray(100000, 'x'));
    ASSERT_TRUE(PrefStore::SavePref(folder));
    EXPECT_TRUE(PrefFile::read(readFile(file("pref2"))));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"pref2"});
}

// A disk that fills up during the quit must not cost the stored preferences.
TEST_F(PrefStoreTest, ShortWriteFailsAndLeavesTheEarlierFile)
{
    ASSERT_TRUE(PrefStore::SavePref(folder));
    const QByteArray earlier = readFile(file("pref2"));
    changeEverything();
    {
        // While this limit is in scope the save runs out of room. Afterwards pref2 must hold the
        // earlier bytes, and no other file may remain.
        const fixture::FileSizeLimit limit(64);
        EXPECT_FALSE(PrefStore::SavePref(folder));
    }
    EXPECT_EQ(readFile(file("pref2")), earlier);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"pref2"});
}

TEST_F(PrefStoreTest, SaveIntoAFolderPathThatIsAFileFailsCleanly)
{
    // A folder path that is a file cannot hold preferences.
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(PrefStore::SavePref(folder));
    // The blocking file stays empty, because the save wrote nothing into it.
    EXPECT_EQ(readFile(folder), QByteArray());
}

TEST_F(PrefStoreTest, NonRegularPref2IsIgnored)
{
    QDir().mkpath(folder);
    // A FIFO stands where pref2 should be.
    ASSERT_EQ(mkfifo(QFile::encodeName(file("pref2")).constData(), 0600), 0);
    const auto defaults = gPref;
    PrefStore::LoadPref(folder);   // would block forever if it opened the FIFO
    EXPECT_EQ(gPref, defaults);
}

TEST_F(PrefStoreTest, SavedCountsFollowTheCountEntries)
{
    gPrefS[prefsCount] = QStringLiteral("not a number");
    // prefCount 5 gives 6 numbers. The string count text is not a number, parses as 0, and so
    // gives 1 string.
    gPref[prefCount] = 5;
    ASSERT_TRUE(PrefStore::SavePref(folder));
    const auto back = PrefFile::read(readFile(file("pref2")));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->numbers.size(), 6);
    EXPECT_EQ(back->strings.size(), 1);
}

// A flag stored as anything but 0 or 1 loads as the value every reader and
// the preferences dialog agree on.
TEST_F(PrefStoreTest, OnOffPreferencesLoadAsZeroOrOne)
{
    struct Case {
        int index;
        qint64 stored;
        qint64 loaded;
    };
    const Case cases[] = {
        {prefBeep, 2, 1},           {prefBeep, -3, 0},          {prefMarkGxFolder, 7, 1},
        {prefExifRotate, 0, 0},     {prefNoThumb, 5, 1},        {prefShowExtn, 1, 1},
        {prefCamAutoSelect, 9, 1},  {prefCamEject, -1, 0},      {prefPlainImages, 2, 1},
        {prefPrtKeepSetup, 3, 1},   {prefPrtForceBottom, -5, 0}, {prefPrtShowFrame, 4, 1},
        {prefPrtAutoRotate, 2, 1},  {prefPrtNoDialog2nd, 8, 1},
        // On only at exactly 1, as their readers test.
        {prefKeepExpert, 2, 0},     {prefKeepExpert, 1, 1},     {prefPrtCutMarks, 2, 0},
        {prefPrtCutMarks, 1, 1},
        // Not on/off: kept.
        {prefPrtBottomMargin, 123, 123}, {prefPrtCutMarkAdj, -45, -45}, {prefPrtDefaultArea, 9, 9},
    };
    for (const Case& c : cases) {
        PrefFile::Contents contents;
        for (int i = 0; i <= 100; ++i)
            contents.numbers.append(gPref[static_cast<size_t>(i)]);
        contents.numbers[c.index] = c.stored;
        contents.strings = {QStringLiteral("50")};
        writeFile("pref2", PrefFile::write(contents));
        // Each case loads the current defaults with one entry changed: prefBeep 2 loads as 1 and
        // -3 as 0, while prefKeepExpert 2 loads as 0.
        PrefStore::LoadPref(folder);
        EXPECT_EQ(gPref[static_cast<size_t>(c.index)], c.loaded) << "index " << c.index << " stored " << c.stored;
    }
}
