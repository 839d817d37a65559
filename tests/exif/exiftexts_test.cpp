/*
 * Checks the ExifTexts renderers that turn stored Exif values into display text. These include the
 * code tables for exposure program, flash, metering mode and light source, plain stored values,
 * two-key rationals, ISO, dates, the quotient renderers and the pixel size. Most tests are tables
 * of rows (CodeCase, QuotientCase) run through one loop that streams the input into the failure
 * message, so a failing row can be identified without a debugger. Expected texts are UTF-8
 * literals, so every result goes through u8 before comparison.
 */
#include "exif/exiftexts.h"

#include "exif/numberformat.h"

#include <gtest/gtest.h>

#include <limits>

using namespace ExifTexts;

namespace {

// QString::toStdString gives UTF-8, so EXPECT_EQ compares bytes with the UTF-8 literals and prints
// readable text on mismatch.
std::string u8(const QString& s) { return s.toStdString(); }
// Same conversion for a view, so constants such as kNonFiniteText can be compared the same way as
// QString results.
std::string u8(QStringView s) { return s.toString().toStdString(); }

// One table row: a raw tag value and the text expected for it. The code is qint64 so that negative
// and above-16-bit values can be tried.
struct CodeCase {
    qint64 code;
    const char* text;
};

TEST(ExifCodeTables, ExposureProgram)
{
    // 9, 65535 and -1 lie outside the listed 0..8. All three expect the table's unknown text, so
    // negative and large inputs must fall back rather than index anything.
    const CodeCase cases[] = {
        {0, "未定義"}, {1, "マニュアル"}, {2, "ノーマルプログラム"}, {3, "露出優先"},
        {4, "シャッター優先"}, {5, "creative プログラム"}, {6, "action プログラム"},
        {7, "ポートレイトモード"}, {8, "ランズケープモード"},
        {9, "不明"}, {65535, "不明"}, {-1, "不明"},
    };
    // Streaming the code into the message tells which row failed, since all rows share one
    // EXPECT_EQ.
    for (const CodeCase& c : cases)
        EXPECT_EQ(u8(exposureProgramText(c.code)), c.text) << "code " << c.code;
}

TEST(ExifCodeTables, Flash)
{
    // 2, 127 and 128 are unlisted and expect the unknown text. 128 in particular must not wrap to
    // the text of code 0, so no bits of the value are dropped before lookup.
    const CodeCase cases[] = {
        {0, "非発光"}, {1, "発光"}, {5, "発光, リターン非検出"}, {7, "発光, リターン検出"},
        {9, "強制発光"}, {13, "強制発光, リターン非検出"}, {15, "強制発光, リターン検出"},
        {24, "オート非発光"}, {25, "オート発光"}, {29, "オート発光, リターン非検出"},
        {31, "オート発光, リターン検出"}, {32, "機能なし"}, {65, "発光, 赤目"},
        {69, "発光, 赤目, リターン非検出"}, {71, "発光, 赤目, リターン検出"},
        {73, "強制発光, 赤目"}, {77, "強制発光, 赤目, リターン非検出"},
        {79, "強制発光, 赤目, リターン検出"}, {89, "オート発光, 赤目"},
        {93, "オート発光, 赤目, リターン非検出"}, {95, "オート発光, 赤目, リターン検出"},
        {2, "不明"}, {127, "不明"}, {128, "不明"},
    };
    for (const CodeCase& c : cases)
        EXPECT_EQ(u8(flashText(c.code)), c.text) << "code " << c.code;
}

// Compulsory mode without firing has a text of its own, told apart from
// every other row (the window and the text blocks both rely on it).
TEST(ExifCodeTables, FlashCompulsoryOffIsDistinct)
{
    // Code 16 is the reference here. Its wording is not fixed by this test, only that it is not
    // the unknown text and differs from every listed row.
    const QString off = flashText(16);
    EXPECT_NE(off, QStringLiteral("不明"));
    // The list repeats every listed code of the Flash table above, without its unknown rows. A new
    // row added there needs adding here too.
    for (const qint64 code : {0, 1, 5, 7, 9, 13, 15, 24, 25, 29, 31, 32, 65, 69, 71, 73, 77, 79, 89, 93, 95})
        EXPECT_NE(flashText(code), off) << "code " << code;
}

TEST(ExifCodeTables, MeteringMode)
{
    // 0 and any unlisted value (7, 256) share the unknown text, while 255 has its own text. 256
    // checks the first value past one byte.
    const CodeCase cases[] = {
        {0, "不明"}, {1, "平均"}, {2, "中央重点"}, {3, "スポット"}, {4, "マルチスポット"},
        {5, "分割測光"}, {6, "部分測光"}, {255, "その他"}, {7, "不明"}, {256, "不明"},
    };
    for (const CodeCase& c : cases)
        EXPECT_EQ(u8(meteringModeText(c.code)), c.text) << "code " << c.code;
}

TEST(ExifCodeTables, LightSourceUnlistedIsEmpty)
{
    // Unlisted values expect an empty string rather than the unknown text used by the other
    // tables. 5, 8, 16, 24, 254 and 256 sit in or next to the gaps around the listed runs 0..4,
    // 9..15, 17..23 and 255.
    const CodeCase cases[] = {
        {0, "不明"}, {1, "昼光"}, {2, "蛍光灯_"}, {3, "タングステン"}, {4, "フラッシュ"},
        {9, "晴れ"}, {10, "曇り"}, {11, "日陰"}, {12, "Daylight 蛍光灯"},
        {13, "Day white 蛍光灯"}, {14, "Cool white 蛍光灯"}, {15, "White 蛍光灯"},
        {17, "標準光 A"}, {18, "標準光 B"}, {19, "標準光 C"}, {20, "D55"}, {21, "D65"},
        {22, "D75"}, {23, "D50"}, {255, "その他"},
        {5, ""}, {8, ""}, {16, ""}, {24, ""}, {254, ""}, {256, ""},
    };
    for (const CodeCase& c : cases)
        EXPECT_EQ(u8(lightSourceText(c.code)), c.text) << "code " << c.code;
}

TEST(ExifValueText, StoredValuesAsText)
{
    // A qint64 variant keeps its sign and prints as a plain integer.
    EXPECT_EQ(u8(valueText(QVariant::fromValue<qint64>(-42))), "-42");
    // A double with no fractional part prints without a decimal point: 640.0 gives "640".
    EXPECT_EQ(u8(valueText(QVariant(640.0))), "640");
    // A full unsigned 32-bit value keeps all its digits, no exponent.
    EXPECT_EQ(u8(valueText(QVariant(4294967295.0))), "4294967295");
    // The lowest signed 32-bit value also prints in full, with no exponent.
    EXPECT_EQ(u8(valueText(QVariant(-2147483648.0))), "-2147483648");
    // Strings come back exactly as stored: neither the spaces nor the carriage return are trimmed.
    EXPECT_EQ(u8(valueText(QVariant(QStringLiteral(" padded \r")))), " padded \r");
    // Infinity gives kNonFiniteText, the same text the quotient renderers give for a zero
    // denominator.
    EXPECT_EQ(u8(valueText(QVariant(std::numeric_limits<double>::infinity()))), u8(kNonFiniteText));
}

// A rational is stored under two keys, the stem plus "A" for the numerator and the stem plus "B"
// for the denominator. Both helpers report nothing until both keys exist.
TEST(ExifValueText, RationalsNeedBothKeys)
{
    ExifDict d;
    d.setDouble(QStringLiteral("FNumberA"), 28);
    // Only the numerator key is set, so neither helper may return a value.
    EXPECT_FALSE(fractionText(d, QStringLiteral("FNumber")));
    EXPECT_FALSE(storedRational(d, QStringLiteral("FNumber")));
    d.setDouble(QStringLiteral("FNumberB"), 10);
    // Found by the case rule, shown unreduced.
    EXPECT_EQ(u8(*fractionText(d, QStringLiteral("Fnumber"))), "28/10");
    // A denominator without its numerator is still incomplete, so nothing is returned.
    d.setDouble(QStringLiteral("XResolutionB"), 0);
    EXPECT_FALSE(fractionText(d, QStringLiteral("XResolution")));
    d.setDouble(QStringLiteral("XResolutionA"), 72);
    // fractionText does not divide, so a zero denominator is shown as stored rather than as
    // kNonFiniteText.
    EXPECT_EQ(u8(*fractionText(d, QStringLiteral("XResolution"))), "72/0");
}

TEST(ExifValueText, IsoSpeed)
{
    ExifDict d;
    // With no ISO key the helper returns an empty optional, not a text.
    EXPECT_FALSE(isoSpeedText(d));
    d.setInt(QStringLiteral("ISOSpeedRatings"), 200);
    EXPECT_EQ(u8(*isoSpeedText(d)), "200");
    d.setInt(QStringLiteral("ISOSpeedRatingsM"), 100);
    // Once ISOSpeedRatingsM exists, the listing form gives the marker "**" in place of the 200
    // stored under the plain key.
    EXPECT_EQ(u8(*isoSpeedText(d)), "**");
}

// A summary shows a number even when the camera stored several.
TEST(ExifValueText, IsoFirst)
{
    ExifDict d;
    // Unlike isoSpeedText, this form never gives the marker.
    EXPECT_FALSE(isoFirstText(d));
    d.setInt(QStringLiteral("ISOSpeedRatings"), 200);
    EXPECT_EQ(u8(*isoFirstText(d)), "200");
    d.setInt(QStringLiteral("ISOSpeedRatingsM"), 100);
    // With ISOSpeedRatingsM present, its value (100) is shown in preference to the plain key's
    // 200.
    EXPECT_EQ(u8(*isoFirstText(d)), "100");
}

TEST(ExifValueText, DateTurnsTheFirstTwoColons)
{
    // Only the date's two colons become slashes. The time part keeps its colons.
    EXPECT_EQ(u8(dateText(QStringLiteral("2003:05:12 10:20:30"))), "2003/05/12 10:20:30");
    // A blank date made of spaces and colons keeps its spacing, with just the first two colons
    // turned.
    EXPECT_EQ(u8(dateText(QStringLiteral("    :  :     :  :  "))), "    /  /     :  :  ");
    // With fewer than two colons, whichever are present are turned.
    EXPECT_EQ(u8(dateText(QStringLiteral("2003:05"))), "2003/05");
    EXPECT_EQ(u8(dateText(QStringLiteral("no colon"))), "no colon");
    // An empty input stays empty rather than failing.
    EXPECT_EQ(u8(dateText(QString())), "");
}

// One row for any Rational renderer: the function pointer lets renderers with different formats
// share a table. The parts are doubles so values up to 4294967295 can be written.
struct QuotientCase {
    QString (*render)(const Rational&);
    double numerator;
    double denominator;
    const char* text;
};

// The renderers differ in rounding. wholeQuotientText gives 72.5 as 72 (no round-up of the half),
// and floorQuotientText drops the fraction (7/2 gives 3, 2/3 gives 0). fNumberText always keeps
// one decimal (8 gives "8.0"), exposureBiasText always keeps two (0 gives "0.00"), and
// focalLengthText keeps one and appends " mm".
TEST(ExifValueText, Quotients)
{
    // The rows below keep c_str pointers into this string, so it must live as long as the table.
    const std::string undefined = u8(kNonFiniteText);
    // maxApertureText computes f = 2^(v/2) and shows two decimals with trailing zeros trimmed to
    // one. 30/10 gives 2^1.5 = 2.828, shown as "2.83". 297/100 gives 2^1.485, about 2.7996, so
    // "2.80" becomes "2.8". 0/1 gives 2^0 = 1, shown as "1.0".
    const QuotientCase cases[] = {
        {wholeQuotientText, 72, 1, "72"},
        {wholeQuotientText, 600, 2, "300"},
        {wholeQuotientText, 7250, 100, "72"},
        {wholeQuotientText, 72, 0, undefined.c_str()},
        {wholeQuotientText, 0, 0, undefined.c_str()},
        {floorQuotientText, 5, 1, "5"},
        {floorQuotientText, 7, 2, "3"},
        {floorQuotientText, 2, 3, "0"},
        {floorQuotientText, 4294967295.0, 0, undefined.c_str()},
        {fNumberText, 28, 10, "2.8"},
        {fNumberText, 8, 1, "8.0"},
        {fNumberText, 1, 0, undefined.c_str()},
        // APEX: f = 2^(APEX / 2), so f/2.8 lenses store 297/100.
        {maxApertureText, 30, 10, "2.83"},
        {maxApertureText, 297, 100, "2.8"},
        {maxApertureText, 5, 1, "5.66"},
        {maxApertureText, 0, 1, "1.0"},
        {maxApertureText, 1, 0, undefined.c_str()},
        {exposureBiasText, -4, 3, "-1.33"},
        {exposureBiasText, -8, 6, "-1.33"},
        {exposureBiasText, 4, 3, "1.33"},
        {exposureBiasText, 0, 3, "0.00"},
        {exposureBiasText, 0, 0, undefined.c_str()},
        {focalLengthText, 45, 10, "4.5 mm"},
        {focalLengthText, 5800, 1000, "5.8 mm"},
        {focalLengthText, 187, 10, "18.7 mm"},
        {focalLengthText, 50, 0, undefined.c_str()},
    };
    // Each row builds a Rational from its two doubles. The fraction is streamed into the failure
    // message to identify the row.
    for (const QuotientCase& c : cases)
        EXPECT_EQ(u8(c.render(Rational{c.numerator, c.denominator})), c.text)
            << c.numerator << "/" << c.denominator;
}

TEST(ExifValueText, ExposureTime)
{
    const std::string undefined = u8(kNonFiniteText);
    // Below 0.3 s the reciprocal is shown as a whole number after "1/". 10/1250 gives 125, and
    // 29/100 = 0.29 gives 3.45, shown as "1/3". At or above 0.3 s one decimal is kept, except that
    // whole seconds drop it ("1秒", "30秒"). A zero numerator has no finite reciprocal and expects
    // kNonFiniteText.
    const QuotientCase cases[] = {
        {exposureTimeText, 1, 250, "1/250"},
        {exposureTimeText, 10, 1250, "1/125"},
        {exposureTimeText, 10, 600, "1/60"},
        {exposureTimeText, 10, 1600, "1/160"},
        {exposureTimeText, 1, 1, "1秒"},
        // From 0.3 s up the time is written in seconds; below, as 1/n.
        {exposureTimeText, 8, 10, "0.8秒"},
        {exposureTimeText, 4, 10, "0.4秒"},
        {exposureTimeText, 3, 10, "0.3秒"},
        {exposureTimeText, 1, 3, "0.3秒"},
        {exposureTimeText, 1, 4, "1/4"},
        {exposureTimeText, 29, 100, "1/3"},
        // Longer than a second: in seconds, where the reciprocal gave "1/0".
        {exposureTimeText, 4, 1, "4秒"},
        {exposureTimeText, 25, 10, "2.5秒"},
        {exposureTimeText, 30, 1, "30秒"},
        {exposureTimeText, 0, 1, undefined.c_str()},
        {exposureTimeText, 1, 0, undefined.c_str()},
        {exposureTimeText, 0, 0, undefined.c_str()},
    };
    // Same loop as in the quotient test, with the fraction in the failure message.
    for (const QuotientCase& c : cases)
        EXPECT_EQ(u8(c.render(Rational{c.numerator, c.denominator})), c.text)
            << c.numerator << "/" << c.denominator;
}

TEST(ExifValueText, PixelSize)
{
    // The two dimensions may arrive as different variant types (qint64 and double). Both print as
    // integers joined by " x ".
    EXPECT_EQ(u8(pixelSizeText(QVariant::fromValue<qint64>(4000), QVariant(3000.0))), "4000 x 3000");
}

} // namespace
