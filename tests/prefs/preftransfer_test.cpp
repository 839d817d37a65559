/*
 * Checks how PrefTransfer moves values between the preference stores and the dialog's Controls.
 * load reads gPref and this fixture's print preferences into Controls, taking an expert flag that
 * decides which controls appear. save writes Controls back and returns a SaveResult that says
 * whether it saved, which text field refused, and whether the volume mode changed. check reports a
 * refusal without writing. The cases cover the check-box on-rules, 24-bit colours, the expert-only
 * box, the print-area row, resolution, volume mode and the millimetre fields, whose text is stored
 * as tenths.
 */
#include "prefs/preftransfer.h"

#include "core/globals.h"
#include "print/printarea.h"
#include "support/globalsguard.h"

#include <gtest/gtest.h>

using namespace PrefTransfer;

namespace {

class PrefTransferTest : public ::testing::Test {
protected:
    // Every test starts with all preferences at zero, so a stray write by save shows up as a
    // non-zero slot.
    PrefTransferTest() { gPref.fill(0); }
    // Rebuilt on each call, so load and save always see the current gPref and this fixture's print
    // preferences.
    Stores stores() { return {gPref, print}; }

    GlobalsGuard guard;
    PrintPrefs print;
};

// The gPref entry behind a check box, whichever store the dialog reaches it by.
int globalIndex(const CheckRow& r)
{
    // A print-store row holds an index into the print preferences; printIndex maps it to its gPref
    // slot, which the test then requires to be non-negative.
    return r.store == Store::Global ? r.index : Preferences::printIndex(r.index);
}

// Each box loads by its rule: under ExactlyOne only a stored 1 ticks it, otherwise any value of 1
// or more does. Save then writes only 0 or 1. For example, a stored 2 loads unticked under
// ExactlyOne and is saved back as 0.
TEST_F(PrefTransferTest, EveryCheckBoxLoadsByItsRuleAndSavesAsZeroOrOne)
{
    for (const CheckRow& r : checkRows()) {
        const QString box = QString::fromLatin1(r.control);
        const int g = globalIndex(r);
        ASSERT_GE(g, 0) << r.control;
        for (const qint64 stored : {0, 1, 2, -1}) {
            gPref[static_cast<size_t>(g)] = stored;
            const bool expectOn = r.rule == OnRule::ExactlyOne ? stored == 1 : stored >= 1;
            // Loading in expert mode includes boxes that appear only there, such as CheckBox5, so
            // every row in checkRows is present.
            const Controls c = load(stores(), true);
            EXPECT_EQ(c.checks.value(box), expectOn) << r.control << " stored " << stored;
            EXPECT_TRUE(save(c, stores(), true).saved);
            EXPECT_EQ(gPref[static_cast<size_t>(g)], expectOn ? 1 : 0) << r.control;
        }
        // The loop ends on a stored -1, which saves as 0, so this step shows that ticking an
        // unticked box writes 1.
        Controls c = load(stores(), true);
        c.checks[box] = true;
        save(c, stores(), true);
        EXPECT_EQ(gPref[static_cast<size_t>(g)], 1) << r.control;
    }
}

// Each box is ticked alone on all-zero stores, and save must write 1 at its index only. Every
// other slot from 0 to 100 stays 0, except the resolution slot, where save writes 5 because 72 dpi
// is off.
TEST_F(PrefTransferTest, CheckBoxesEditTheirOwnPreference)
{
    const std::pair<const char*, int> expected[] = {
        {"CheckBox2", 11},  {"CheckBox3", 12},  {"CheckBox6", 32},  {"CheckBox18", 64}, {"CheckBox10", 33},
        {"CheckBox8", 30},  {"CheckBox9", 31},  {"CheckBox14", 73}, {"CheckBox15", 74}, {"CheckBox11", 68},
        {"CheckBox12", 75}, {"CheckBox13", 63}, {"CheckBox1", 10},  {"CheckBox5", 2},   {"CheckBox16", 65},
    };
    for (const auto& [box, index] : expected) {
        gPref.fill(0);
        Controls c = load(stores(), true);
        c.checks[QString::fromLatin1(box)] = true;
        // Both length texts get a valid value, so ticking CheckBox11 or CheckBox16 (the boxes of
        // those fields) cannot refuse the save, and their tenths stay 0.
        c.bottomMargin = QStringLiteral("0.0");
        c.cutMarkAdjust = QStringLiteral("0.0");
        ASSERT_TRUE(save(c, stores(), true).saved) << box;
        for (int i = 0; i <= 100; ++i) {
            const qint64 want = i == index ? 1 : (i == prefPrtResolution ? 5 : 0);
            EXPECT_EQ(gPref[static_cast<size_t>(i)], want) << box << " index " << i;
        }
    }
}

TEST_F(PrefTransferTest, ColoursPassUnchangedWithin24Bits)
{
    // The stored values probe the masking: a value with high bits set, -1, and plain values inside
    // 24 bits.
    gPref[prefLsClr] = 0x123456;
    gPref[prefBkClr] = 0x7F000000 | 0xABCDEF;
    gPref[prefSeClr] = -1;
    gPref[prefGxClr] = 255;
    // On load only the low 24 bits are kept, so -1 shows as 0xFFFFFF and 0x7FABCDEF shows as
    // 0xABCDEF.
    Controls c = load(stores(), false);
    EXPECT_EQ(c.colours.value("Canvas4"), 0x123456);
    EXPECT_EQ(c.colours.value("Canvas1"), 0xABCDEF);
    EXPECT_EQ(c.colours.value("Canvas2"), 0xFFFFFF);
    EXPECT_EQ(c.colours.value("Canvas3"), 255);
    // Save masks as well: 0x1000001 keeps only its low bit and is stored as 1. The untouched
    // background is written back without its high byte.
    c.colours["Canvas2"] = 0x1000001;
    save(c, stores(), false);
    EXPECT_EQ(gPref[prefSeClr], 1);
    EXPECT_EQ(gPref[prefBkClr], 0xABCDEF);
}

// CheckBox5 edits prefKeepExpert. A non-expert load leaves it out, and a non-expert save ignores
// it even when it is set. An expert save writes it.
TEST_F(PrefTransferTest, KeepExpertModeOnlyInExpertMode)
{
    gPref[prefKeepExpert] = 1;
    Controls c = load(stores(), false);
    EXPECT_FALSE(c.checks.contains("CheckBox5"));
    c.checks["CheckBox5"] = false;
    save(c, stores(), false);
    EXPECT_EQ(gPref[prefKeepExpert], 1) << "not written without expert mode";
    save(c, stores(), true);
    EXPECT_EQ(gPref[prefKeepExpert], 0);
}

TEST_F(PrefTransferTest, DefaultAreaIsAPopUpRow)
{
    struct Case {
        qint64 stored;
        int shown;
        int picked;     // -1: the user picks nothing
        qint64 saved;
    };
    // A value that names no row shows and saves as the default row 1.
    const Case cases[] = {
        {0, 0, -1, 0},  {1, 1, -1, 1},   {7, 7, -1, 7},     {9, 9, -1, 9},   {16, 16, -1, 16},
        {8, 1, -1, 1},  {17, 1, -1, 1},  {-4, 1, -1, 1},    {8, 1, 0, 0},    {1, 1, 9, 9},
        {16, 16, 7, 7},
    };
    // print[11] and gPref[prefPrtDefaultArea] are one slot seen through the two stores. For
    // example, a stored 8 names no area, so it shows as row 1; picking row 0 then saves 0.
    for (const Case& k : cases) {
        print[11] = k.stored;
        Controls c = load(stores(), false);
        EXPECT_EQ(c.areaRow, k.shown) << k.stored;
        if (k.picked >= 0)
            c.areaRow = k.picked;
        save(c, stores(), false);
        EXPECT_EQ(gPref[prefPrtDefaultArea], k.saved) << k.stored;
    }
}

// The rule for the stored row is the print-area table's numbering.
TEST(PrefTransferArea, ShownRowIsTheStoredOneExactlyWhenItNamesAnArea)
{
    // For rows -3 to 20, a row is shown as stored exactly when areaForPopupRow gives a non-zero
    // area; every other row falls back to 1.
    for (qint64 row = -3; row <= 20; ++row) {
        const bool names = PrintSettingGlobal::areaForPopupRow(row) != 0;
        EXPECT_EQ(shownAreaRow(row), names ? row : 1) << row;
    }
}

TEST_F(PrefTransferTest, ResolutionAndVolumeMode)
{
    // Only a stored 1 ticks 72 dpi. Any other value, such as 3 or 0, loads unticked and is saved
    // back as 5.
    const std::tuple<qint64, bool, qint64> resolutions[] = {{5, false, 5}, {1, true, 1}, {3, false, 5}, {0, false, 5}};
    for (const auto& [stored, dpi72, saved] : resolutions) {
        print[12] = stored;
        const Controls c = load(stores(), false);
        EXPECT_EQ(c.dpi72, dpi72) << stored;
        save(c, stores(), false);
        EXPECT_EQ(gPref[prefPrtResolution], saved) << stored;
    }
    // stored mode, shown mode, chosen mode, saved mode, changed
    const std::tuple<qint64, int, int, qint64, bool> volumes[] = {
        {0, 0, 0, 0, false}, {1, 1, 1, 1, false}, {2, 2, 2, 2, false},
        {5, 0, 0, 0, true},  {0, 0, 2, 2, true},   {2, 2, 1, 1, true},
    };
    // Modes 0 to 2 show as stored and a stored 5 shows as 0. volumeModeChanged compares the saved
    // mode with the stored one, so 5 saved as 0 counts as a change.
    for (const auto& [stored, shown, chosen, saved, changed] : volumes) {
        gPref[prefVolumeMode] = stored;
        Controls c = load(stores(), false);
        EXPECT_EQ(c.volumeMode, shown) << stored;
        c.volumeMode = chosen;
        EXPECT_EQ(save(c, stores(), false).volumeModeChanged, changed) << stored << "->" << chosen;
        EXPECT_EQ(gPref[prefVolumeMode], saved);
    }
}

// The bottom margin takes 0 to 50.0 mm with at most one decimal; surrounding spaces and full-width
// digits are accepted. For example, "7." gives 70 tenths. Signs, exponents, commas and empty text
// refuse the save, but only while the box is ticked.
TEST_F(PrefTransferTest, BottomMarginCountsOnlyWhileItsBoxIsTicked)
{
    struct Case {
        bool ticked;
        const char* text;
        bool saved;
        qint64 margin;   // stored 77 before
    };
    const Case cases[] = {
        {true, "2.5", true, 25},     {true, "0", true, 0},         {true, "50.0", true, 500},
        {true, " 12.3 ", true, 123}, {true, "２．５", true, 25},   {true, ".5", true, 5},
        {true, "7.", true, 70},      {true, "50.1", false, 77},    {true, "-1", false, 77},
        {true, "abc", false, 77},    {true, "", false, 77},        {true, "2.55", false, 77},
        {true, "1e1", false, 77},    {true, "2,5", false, 77},     {false, "abc", true, 77},
        {false, "", true, 77},       {false, "12", true, 77},
    };
    for (const Case& k : cases) {
        print[9] = 77;
        // The stored box state is the opposite of the ticked one, so a successful save must
        // visibly write it. A refused save, which only happens while ticked, must leave the stored
        // 0.
        print[8] = k.ticked ? 0 : 1;
        Controls c = load(stores(), false);
        c.checks["CheckBox11"] = k.ticked;
        c.bottomMargin = QString::fromUtf8(k.text);
        const SaveResult r = save(c, stores(), false);
        EXPECT_EQ(r.saved, k.saved) << k.text;
        // print[9] and gPref[prefPrtBottomMargin] are one slot, so a refused or unticked save
        // still reads the 77 written before load.
        EXPECT_EQ(gPref[prefPrtBottomMargin], k.margin) << k.text;
        if (r.saved) {
            EXPECT_EQ(gPref[prefPrtForceBottom], k.ticked ? 1 : 0);
        } else {
            EXPECT_EQ(r.control, "TextField1");
            EXPECT_FALSE(r.message.isEmpty());
            EXPECT_EQ(gPref[prefPrtForceBottom], 0) << "a refused save writes nothing";
        }
    }
}

// A stored length outside its field's range, with its box ticked, comes
// back unchanged and never blocks a save; only a text the user changed is
// checked.
TEST_F(PrefTransferTest, StoredLengthsOutsideTheirRangesComeBackUnchanged)
{
    struct Case {
        int box, field;          // pPref of the box and of the length
        qint64 stored;
        bool expert;
        const char* typed;       // nullptr: the field is left as it opened
        bool saved;
        qint64 after;
    };
    // The bottom margin accepts up to 7580.8 and the cut-mark field accepts up to 150.1; an
    // untyped value outside those ranges, such as 75807 or -75807, still saves unchanged in either
    // mode. A typed "-1.5" in the cut-mark field stores -15.
    const Case cases[] = {
        {8, 9, 75807, false, nullptr, true, 75807},  {8, 9, 9999, true, nullptr, true, 9999},
        {8, 9, -10, false, nullptr, true, -10},      {8, 9, 75807, false, "2.5", true, 25},
        {8, 9, 75807, false, "7580.8", false, 75807}, {5, 6, 1500, false, nullptr, true, 1500},
        {5, 6, -75807, true, nullptr, true, -75807}, {5, 6, 1500, true, "-1.5", true, -15},
        {5, 6, 1500, true, "150.1", false, 1500},
    };
    for (const Case& k : cases) {
        print[k.box] = 1;
        print[k.field] = k.stored;
        Controls c = load(stores(), k.expert);
        // Field 9 is the bottom margin and any other field here is the cut-mark adjustment.
        QString& text = k.field == 9 ? c.bottomMargin : c.cutMarkAdjust;
        if (k.typed)
            text = QString::fromUtf8(k.typed);
        // check must agree with save: it returns a value exactly in the cases where save refuses.
        EXPECT_EQ(check(c).has_value(), !k.saved) << k.stored << " " << (k.typed ? k.typed : "-");
        const SaveResult r = save(c, stores(), k.expert);
        EXPECT_EQ(r.saved, k.saved) << k.stored;
        EXPECT_EQ(print[k.field], k.after) << k.stored;
        EXPECT_EQ(print[k.box], 1);
    }
}

// Cut marks use print[5] for the box and print[6] for tenths. They take -99.9 to 99.9 with an
// optional sign, and they are edited both with and without expert mode. A refusal names
// TextField2.
TEST_F(PrefTransferTest, CutMarksAreEditedWhereverTheExpertPageIsShown)
{
    struct Case {
        bool ticked;
        const char* text;
        bool saved;
        qint64 adjust;   // stored 4 before
    };
    const Case cases[] = {
        {true, "1.5", true, 15},     {true, "-1.5", true, -15},  {true, "+0.3", true, 3},
        {true, "99.9", true, 999},   {true, "-99.9", true, -999}, {true, "100", false, 4},
        {true, "x", false, 4},       {false, "x", true, 4},
    };
    for (const bool expert : {false, true}) {
        for (const Case& k : cases) {
            print[6] = 4;
            print[5] = 0;
            Controls c = load(stores(), expert);
            // A stored 4 tenths loads as "0.4" whatever the mode.
            EXPECT_EQ(c.cutMarkAdjust, "0.4");
            c.checks["CheckBox16"] = k.ticked;
            c.cutMarkAdjust = QString::fromUtf8(k.text);
            const SaveResult r = save(c, stores(), expert);
            EXPECT_EQ(r.saved, k.saved) << k.text;
            EXPECT_EQ(gPref[prefPrtCutMarkAdj], k.adjust) << k.text;
            if (r.saved)
                EXPECT_EQ(gPref[prefPrtCutMarks], k.ticked ? 1 : 0);
            else
                EXPECT_EQ(r.control, "TextField2");
        }
    }
}

// Tenths print with one decimal and a sign for negatives, so -5 gives "-0.5". Parsing within -1000
// to 1000 gives back each value.
TEST(PrefTransferText, TenthsAsMillimetres)
{
    const std::pair<qint64, const char*> cases[] = {
        {0, "0.0"}, {15, "1.5"}, {25, "2.5"}, {500, "50.0"}, {-10, "-1.0"}, {-5, "-0.5"}, {7, "0.7"},
    };
    for (const auto& [tenths, text] : cases) {
        EXPECT_EQ(tenthsToText(tenths), QString::fromLatin1(text));
        EXPECT_EQ(textToTenths(QString::fromLatin1(text), -1000, 1000), tenths) << text;
    }
}

} // namespace
