/*
 * Tests the start-up steps in AppInit that fill the global preference, string and colour arrays,
 * read the OS version text and set fixed values. The fixture holds a GlobalsGuard. setDefaults
 * clears both preference arrays, then runs the colour, text colour and preference steps in that
 * order, passing the highlight colour to InitPref.
 */
#include "core/appinit.h"
#include "core/globals.h"
#include "support/globalsguard.h"

#include <gtest/gtest.h>

namespace {

class AppInitTest : public ::testing::Test {
protected:
    GlobalsGuard guard;
};

void setDefaults(const QColor& highlight = QColor(48, 140, 198))
{
    // Cleared first, so any entry the init steps do not set reads as 0 or empty.
    gPref.fill(0);
    gPrefS.fill(QString());
    AppInit::InitColor();
    AppInit::InitColorTxt();
    AppInit::InitPref(highlight);
}

} // namespace

TEST(AppInitGlobals, StartOutAtTheirInitialValues)
{
    // Nothing in this test program runs the start-up steps before this.
    EXPECT_EQ(gPref.size(), 101u);
    EXPECT_EQ(gPrefS.size(), 51u);
    EXPECT_EQ(gClr.size(), 31u);
    EXPECT_EQ(gClrTxt.size(), 17u);
    // Every palette entry starts out black.
    for (const QColor& c : gClr)
        EXPECT_EQ(c, QColor(0, 0, 0));
    for (const QColor& c : gClrTxt)
        EXPECT_EQ(c, QColor(0, 0, 0));
}

TEST_F(AppInitTest, OsVersionNumbers)
{
    struct Case {
        const char* text;
        int number;
        bool bigSur, tahoe;
    };
    const Case cases[] = {
        {"", 0, false, false},         {"10.15.7", 1015, false, false},
        {"10.16", 1016, true, false},  {"11.0.1", 1100, true, false},
        {"26.1", 2601, true, true},    {"26", 2600, true, true},
        {"x.y", 0, false, false},      {"12.3b", 1203, true, false},
    };
    // Each case starts with both flags false, since the next test shows GetOSver does not lower
    // them.
    for (const Case& c : cases) {
        gBigSur = gTahoe = false;
        // The text becomes major*100+minor: 10.15.7 gives 1015, 26 gives 2600, 12.3b gives 1203,
        // and x.y gives 0. The cases set gBigSur from 1016 and gTahoe from 2600.
        AppInit::GetOSver(QString::fromLatin1(c.text));
        EXPECT_EQ(gOSver, c.number) << c.text;
        EXPECT_EQ(gBigSur, c.bigSur) << c.text;
        EXPECT_EQ(gTahoe, c.tahoe) << c.text;
    }
}

TEST_F(AppInitTest, VersionFlagsAreNeverLowered)
{
    gBigSur = gTahoe = true;
    AppInit::GetOSver(QString());
    // An empty text gives 0 and leaves both flags as they were.
    EXPECT_EQ(gOSver, 0);
    EXPECT_TRUE(gBigSur);
    EXPECT_TRUE(gTahoe);
}

TEST_F(AppInitTest, InitValSetsCarriageReturnAndUnifyFlag)
{
    AppInit::InitVal();
    EXPECT_EQ(gCR, QStringLiteral("\r"));
    EXPECT_TRUE(gUnifyFlg);
}

TEST_F(AppInitTest, PalettesAndTheirUsedEntries)
{
    setDefaults();
    EXPECT_EQ(gClr[0], QColor(0, 0, 0));
    EXPECT_EQ(gClr[1], QColor(0, 0, 0));
    EXPECT_EQ(gClr[5], QColor(0, 0, 255));
    EXPECT_EQ(gClr[19], QColor(235, 235, 55));
    EXPECT_EQ(gClr[28], QColor(255, 255, 192));
    EXPECT_EQ(gClr[29], QColor(215, 221, 229));
    EXPECT_EQ(gClr[30], QColor(0, 0, 0));
    EXPECT_EQ(gClrTxt[1], QColor(255, 100, 2));
    EXPECT_EQ(gClrTxt[7], QColor(86, 44, 5));
    for (int i = 8; i <= 16; ++i)
        EXPECT_EQ(gClrTxt[i], QColor(255, 255, 255)) << i;
}

TEST_F(AppInitTest, NumericDefaults)
{
    setDefaults(QColor(10, 20, 30));
    std::array<qint64, 101> expected{};
    expected[0] = 100;
    // Colours are stored packed as r*65536+g*256+b. Entry 5 takes the highlight colour, so
    // 10,20,30 gives 660510, and entries 4 and 8 equal gClr[28] and gClr[29] packed the same way.
    expected[4] = 255 * 65536 + 255 * 256 + 192;
    expected[5] = 10 * 65536 + 20 * 256 + 30;
    expected[6] = 255;
    expected[8] = 215 * 65536 + 221 * 256 + 229;
    for (int i = 10; i <= 19; ++i)
        expected[i] = 1;
    expected[20] = 6;
    for (int i = 21; i <= 29; ++i)
        expected[i] = 1;
    expected[45] = 200;
    expected[50] = 1;
    expected[51] = 2000;
    expected[54] = 2;
    expected[71] = 1;
    expected[72] = 5;
    expected[73] = 1;
    // Every entry not set above must be 0.
    for (int i = 0; i <= 100; ++i)
        EXPECT_EQ(gPref[i], expected[i]) << "gPref " << i;
}

TEST_F(AppInitTest, StringDefaults)
{
    setDefaults();
    EXPECT_EQ(gPrefS[0], "50");
    // Each list is a four-character type, a colon, then extensions separated by semicolons.
    EXPECT_EQ(gPrefS[1], "PICT:pict;pic;pct");
    EXPECT_EQ(gPrefS[2], "JPEG:jpe;jpeg;jpg");
    EXPECT_EQ(gPrefS[3], "GIFf:gif");
    EXPECT_EQ(gPrefS[4], "PNGf:png");
    EXPECT_EQ(gPrefS[5], "8BPS:psd");
    EXPECT_EQ(gPrefS[6], "TIFF:jfx;tif;tiff");
    for (int i = 7; i <= 50; ++i)
        EXPECT_TRUE(gPrefS[i].isEmpty()) << i;
}

TEST_F(AppInitTest, InitPrefLeavesEntriesItDoesNotOwn)
{
    // Entries 60 and 70 and string 41 are set before InitPref, which keeps them but empties string
    // 7.
    gPref[70] = 7;
    gPref[60] = 9;
    gPrefS[41] = QStringLiteral("kept");
    gPrefS[7] = QStringLiteral("cleared");
    AppInit::InitColor();
    AppInit::InitPref(QColor(0, 0, 0));
    EXPECT_EQ(gPref[70], 7);
    EXPECT_EQ(gPref[60], 9);
    EXPECT_EQ(gPrefS[41], "kept");
    EXPECT_TRUE(gPrefS[7].isEmpty());
}
