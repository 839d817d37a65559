/*
 * Checks the PrintSettingGlobal area table: psgInit fills psgAreaName, psgGetAreaPixel looks up a
 * size by area name and leaves its outputs alone for names it does not know, and psgSizeComp
 * compares two sizes within a tolerance.
 */
#include "print/printarea.h"

#include <gtest/gtest.h>

using namespace PrintSettingGlobal;

TEST(PrintArea, NamesFillRowsZeroToSixteen)
{
    // psgInit has to run before psgAreaName is read: row 0 is the unknown entry, rows 1 to 8 are
    // portrait and rows 9 to 16 are their landscape twins.
    psgInit();
    EXPECT_EQ(psgAreaName[0], QStringLiteral("不明"));
    EXPECT_EQ(psgAreaName[1], QStringLiteral("縦 - A4"));
    EXPECT_EQ(psgAreaName[8], QStringLiteral("縦 - L"));
    EXPECT_EQ(psgAreaName[9], QStringLiteral("横 - A4"));
    EXPECT_EQ(psgAreaName[16], QStringLiteral("横 - L"));
    // The table has a row 17, and it is left empty.
    EXPECT_TRUE(psgAreaName[17].isEmpty());
}

TEST(PrintArea, SizesByNameAndUnknownNamesLeaveValues)
{
    struct Case {
        const char* name;
        int w, h;
    };
    const Case cases[] = {
        {"横 - 2L", 178, 127}, {"縦 - 2L", 127, 178}, {"縦 - 六切", 203, 254},
        {"横 - a4", 297, 210}, {"横 - 葉書", 148, 100}, {"不明", -7, -9},
        {"", -7, -9},          {"A4", -7, -9},        {"縦 - A7", -7, -9},
    };
    for (const Case& c : cases) {
        // Both outputs start at sentinels, so an unrecognised name shows up as an unchanged -7 and
        // -9; the lowercase "a4" row shows that letter case is ignored.
        int w = -7, h = -9;
        psgGetAreaPixel(QString::fromUtf8(c.name), w, h);
        EXPECT_EQ(w, c.w) << c.name;
        EXPECT_EQ(h, c.h) << c.name;
    }
    // Every landscape row mirrors its portrait row.
    psgInit();
    for (int i = 1; i <= 8; ++i) {
        int pw = 0, ph = 0, lw = 0, lh = 0;
        psgGetAreaPixel(psgAreaName[i], pw, ph);
        psgGetAreaPixel(psgAreaName[i + 8], lw, lh);
        EXPECT_EQ(pw, lh);
        EXPECT_EQ(ph, lw);
    }
}

TEST(PrintArea, SizeComparisonWithinTolerance)
{
    const struct {
        qint64 area;
        int expected;
    } cases[] = {{593, -1}, {594, 0}, {595, 0}, {596, 0}, {597, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(psgSizeComp(595, c.area, 1), c.expected) << c.area;
}
