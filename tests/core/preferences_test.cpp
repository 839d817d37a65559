/*
 * Tests the Preferences singleton and PrintPrefs, which read and write gPref and gPrefS.
 * printIndex maps print numbers 3, 5 to 9 and 11 to 13 onto 60 plus the number, and 32 and 33 onto
 * 74 and 75. The other tested numbers give -1. Reads out of range give 0 or empty, and writes out
 * of range leave the arrays unchanged.
 */
#include "core/preferences.h"

#include "support/globalsguard.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

TEST(Preferences, PrintNumberingMapsOntoThePreferenceIndexes)
{
    struct Case {
        int k;
        int index;
    };
    const Case cases[] = {{3, 63}, {5, 65}, {6, 66}, {7, 67}, {8, 68},  {9, 69},  {11, 71},
                          {12, 72}, {13, 73}, {32, 74}, {33, 75}, {0, -1}, {4, -1}, {10, -1},
                          {14, -1}, {31, -1}, {34, -1}, {50, -1}, {-1, -1}, {51, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(Preferences::printIndex(c.k), c.index) << "pPref " << c.k;
}

TEST(Preferences, ValuesAreTheArraysAndOutOfRangeIsHarmless)
{
    GlobalsGuard guard;
    Preferences& prefs = Preferences::instance();
    prefs.setValue(prefBkClr, 0x1234567);
    EXPECT_EQ(gPref[prefBkClr], 0x1234567);
    // The stored value keeps all its bits, 0x1234567, but colour reads only the low 24, giving
    // 0x234567.
    EXPECT_EQ(prefs.colour(prefBkClr), QColor(0x23, 0x45, 0x67)) << "colours keep 24 bits";
    gPrefS[prefsGEarthPath] = QStringLiteral("/opt/map");
    EXPECT_EQ(prefs.text(prefsGEarthPath), QStringLiteral("/opt/map"));
    prefs.setPrintValue(32, 1);
    EXPECT_EQ(gPref[prefPrtAutoRotate], 1);
    EXPECT_EQ(prefs.printValue(32), 1);
    // Print number 4 maps to no index, so the write is lost and the read gives 0.
    prefs.setPrintValue(4, 9);
    EXPECT_EQ(prefs.printValue(4), 0);

    const auto numbers = gPref;
    const auto texts = gPrefS;
    prefs.setValue(-1, 5);
    prefs.setValue(Globals::kPrefMax + 1, 5);
    prefs.setText(Globals::kPrefSMax + 1, QStringLiteral("x"));
    EXPECT_EQ(gPref, numbers);
    EXPECT_EQ(gPrefS, texts);
    EXPECT_EQ(prefs.value(-1), 0);
    EXPECT_EQ(prefs.value(Globals::kPrefMax + 1), 0);
    EXPECT_TRUE(prefs.text(-3).isEmpty());
}

TEST(Preferences, OnlyCommitTellsTheChange)
{
    GlobalsGuard guard;
    Preferences& prefs = Preferences::instance();
    QSignalSpy changed(&prefs, &Preferences::changed);
    prefs.setValue(prefSeClr, 0x010203);
    prefs.setText(prefsGEarthNative, QStringLiteral("/a"));
    prefs.setPrintValue(3, 1);
    // The setters change the arrays without a signal; commit emits changed once.
    EXPECT_EQ(changed.count(), 0);
    prefs.commit();
    EXPECT_EQ(changed.count(), 1);
}

TEST(PrintPrefs, UnusedIndexesKeepTheirOwnValueAndOutOfRangeKeepsNothing)
{
    GlobalsGuard guard;
    PrintPrefs p;
    // Index 4 has no preference behind it, yet PrintPrefs keeps the 7 for it on its own.
    p[4] = 7;
    EXPECT_EQ(p[4], 7);
    p[12] = 1;
    EXPECT_EQ(gPref[prefPrtResolution], 1);
    const auto numbers = gPref;
    // Out-of-range writes leave gPref as it was, and read back as 0 through both the const and
    // non-const operator.
    p[-5] = 3;
    p[99] = 4;
    EXPECT_EQ(gPref, numbers);
    const PrintPrefs& view = p;
    EXPECT_EQ(view[99], 0);
    EXPECT_EQ(view[-5], 0);
    EXPECT_EQ(p[99], 0);
    EXPECT_EQ(view[0], 0);
}

} // namespace
