/*
 * Checks the text forms built from EXIF GPS rational triples: coordinates as Japanese
 * degree-minute-second text paired with signed decimal degrees, colon-separated time stamps,
 * dot-separated destination coordinates, whole-metre altitudes and measures of up to four
 * decimals. Each coordinate row holds a triple of numerator/denominator pairs, a hemisphere, the
 * expected UTF-8 text and the expected degrees. The parameterised test uses the row's longitude
 * flag to choose longitudeText or latitudeText, then compares both the text and the optional
 * degrees. The rows with a zero denominator expect the 不定 text and no degrees.
 */
#include "exif/gpstext.h"
#include "exif/numberformat.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Takes the pairs in order as degrees, minutes and seconds. For example, triple(35, 1, 40, 1,
// 1234, 100) is 35/1 degrees, 40/1 minutes and 1234/100 = 12.34 seconds.
GpsTriple triple(double a, double b, double c, double d, double e, double f)
{
    return {GpsRational{a, b}, GpsRational{c, d}, GpsRational{e, f}};
}

// One row of the coordinate table. longitude selects longitudeText over latitudeText, text is the
// expected rendering, and an empty degrees means the result must carry no decimal value.
struct CoordinateCase {
    const char* name;
    bool longitude;
    GpsTriple dms;
    Hemisphere hemisphere;
    const char* text;
    std::optional<double> degrees;
};

// googletest finds this overload by argument lookup, so a failing row is reported by its name
// instead of as a byte dump.
void PrintTo(const CoordinateCase& c, std::ostream* os) { *os << c.name; }

class CoordinateTextTest : public ::testing::TestWithParam<CoordinateCase> {};

TEST_P(CoordinateTextTest, TextAndDecimalDegrees)
{
    const CoordinateCase& c = GetParam();
    const GpsCoordinate got = c.longitude ? longitudeText(c.dms, c.hemisphere)
                                          : latitudeText(c.dms, c.hemisphere);
    EXPECT_EQ(got.text, QString::fromUtf8(c.text));
    // ASSERT rather than EXPECT, so that a presence mismatch stops the test before an empty
    // optional is dereferenced below.
    ASSERT_EQ(got.degrees.has_value(), c.degrees.has_value());
    if (c.degrees) {
        // The 1e-9 tolerance absorbs floating-point rounding in sums such as 35 + 40/60 +
        // 12.34/3600.
        EXPECT_NEAR(*got.degrees, *c.degrees, 1e-9);
    }
}

// The same Positive and Negative values serve both axes: with longitude set, N renders as 東経
// (east) and S as 西経 (west) with a negative value.
constexpr auto N = Hemisphere::Positive;
constexpr auto S = Hemisphere::Negative;
constexpr auto Unknown = Hemisphere::Unknown;

// In FractionalDegrees, 1427/40 = 35.675 degrees with no minutes or seconds. The 0.675 degree is
// 40.5 minutes, which the text splits into 40 minutes and 30 seconds, and S negates the value. In
// FractionalMinutes, 4512/100 = 45.12 minutes gives 45 minutes and 0.12 × 60 = 7.2 seconds, and
// 139 + 45.12/60 = 139.752. A seconds value of 0/2 is simply 0.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, CoordinateTextTest,
    ::testing::Values(
        CoordinateCase{"AsWritten", false, triple(35, 1, 40, 1, 1234, 100), N,
                       "北緯35度40分12.34秒", 35 + 40 / 60.0 + 12.34 / 3600},
        CoordinateCase{"SouthIsNegative", false, triple(35, 1, 40, 1, 1234, 100), S,
                       "南緯35度40分12.34秒", -(35 + 40 / 60.0 + 12.34 / 3600)},
        CoordinateCase{"FractionalDegrees", false, triple(1427, 40, 0, 1, 0, 1), S,
                       "南緯35度40分30秒", -35.675},
        // Floored in binary this would read 38 minutes and 59.99... seconds.
        CoordinateCase{"FractionalDegreesJustUnder", false, triple(3565, 100, 0, 1, 0, 1), N,
                       "北緯35度39分0秒", 35.65},
        CoordinateCase{"FractionalMinutes", true, triple(139, 1, 4512, 100, 0, 1), N,
                       "東経139度45分7.2秒", 139.752},
        CoordinateCase{"WholeDegrees", false, triple(35, 1, 0, 1, 0, 1), N, "北緯35度0分0秒", 35.0},
        CoordinateCase{"WestIsNegative", true, triple(122, 1, 25, 1, 9, 1), S,
                       "西経122度25分9秒", -(122 + 25 / 60.0 + 9 / 3600.0)},
        CoordinateCase{"SecondsOverTwoDenominatorIsAsWritten", false, triple(35, 1, 0, 1, 0, 2), N,
                       "北緯35度0分0秒", 35.0}));

// Seconds are rounded to two decimals before display. In RoundingCarriesIntoDegrees, 59.99999 s
// becomes 60, which carries into 60 minutes and so into 36 degrees. The decimal degrees stay
// unrounded. In FractionalDegreesWithMinutesAreFolded, 355/10 = 35.5 degrees is 35 degrees 30
// minutes, and adding the stated 10 minutes gives 40. An Unknown hemisphere drops the hemisphere
// word and keeps the value positive.
INSTANTIATE_TEST_SUITE_P(
    SoundForms, CoordinateTextTest,
    ::testing::Values(
        CoordinateCase{"RoundingCarriesIntoDegrees", false, triple(35, 1, 59, 1, 5999999, 100000), N,
                       "北緯36度0分0秒", 35 + 59 / 60.0 + 59.99999 / 3600},
        CoordinateCase{"RoundingCarriesIntoMinutes", true, triple(8, 1, 5, 1, 59996, 1000), N,
                       "東経8度6分0秒", 8 + 5 / 60.0 + 59.996 / 3600},
        CoordinateCase{"FractionalDegreesWithMinutesAreFolded", false, triple(355, 10, 10, 1, 0, 2), N,
                       "北緯35度40分0秒", 35.5 + 10 / 60.0},
        CoordinateCase{"NoReferenceNoWordPositive", false, triple(35, 1, 40, 1, 1234, 100), Unknown,
                       "35度40分12.34秒", 35 + 40 / 60.0 + 12.34 / 3600},
        CoordinateCase{"ZeroDenominator", false, triple(35, 0, 40, 1, 0, 1), N, "不定", std::nullopt},
        CoordinateCase{"ZeroOverZero", true, triple(139, 1, 0, 0, 0, 1), N, "不定", std::nullopt}));

// hemisphereOf receives the reference text followed by the letters for the positive and negative
// sides, and it matches either letter in upper or lower case.
TEST(Hemisphere, ReferenceLettersWithoutRegardToCase)
{
    EXPECT_EQ(hemisphereOf(u"N", u'N', u'S'), Hemisphere::Positive);
    EXPECT_EQ(hemisphereOf(u"n", u'N', u'S'), Hemisphere::Positive);
    EXPECT_EQ(hemisphereOf(u"S", u'N', u'S'), Hemisphere::Negative);
    EXPECT_EQ(hemisphereOf(u"w", u'E', u'W'), Hemisphere::Negative);
    EXPECT_EQ(hemisphereOf(u"E", u'E', u'W'), Hemisphere::Positive);
    // An empty reference entry holds a NUL: it says nothing about the sign.
    EXPECT_EQ(hemisphereOf(QStringView(u"\0", 1), u'N', u'S'), Hemisphere::Unknown);
    EXPECT_EQ(hemisphereOf(u"", u'N', u'S'), Hemisphere::Unknown);
    // A reference longer than one character is not read by its first letter: "NS" stays Unknown.
    EXPECT_EQ(hemisphereOf(u"NS", u'N', u'S'), Hemisphere::Unknown);
}

// render points at either timeStampText or destCoordinateText, so one parameterised test covers
// both renderers.
struct TextCase {
    const char* name;
    QString (*render)(const GpsTriple&);
    GpsTriple value;
    const char* text;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class TripleTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(TripleTextTest, Text)
{
    const TextCase& c = GetParam();
    EXPECT_EQ(c.render(c.value), QString::fromUtf8(c.text));
}

// Time seconds round to whole numbers. 12:59:59.96 rounds to 60 s, and the carry runs through the
// minutes into the hour, giving 13:0:0. At 23:59 the carry is not made, so the time holds at
// 23:59:59. In TimeFractionalMinutes, 61/2 = 30.5 minutes becomes 30 minutes and 30 seconds. In
// DestCarries, 596/10 = 59.6 s rounds to 60 and moves 40 minutes to 41.
INSTANTIATE_TEST_SUITE_P(
    Table, TripleTextTest,
    ::testing::Values(
        TextCase{"TimeUnpadded", timeStampText, triple(10, 1, 5, 1, 30, 1), "10:5:30"},
        TextCase{"TimeZeroMinutes", timeStampText, triple(10, 1, 0, 1, 5, 1), "10:0:5"},
        TextCase{"TimeRoundingCarries", timeStampText, triple(12, 1, 59, 1, 5996, 100), "13:0:0"},
        TextCase{"TimeNeverTheNextDay", timeStampText, triple(23, 1, 59, 1, 5996, 100), "23:59:59"},
        TextCase{"TimeFractionalMinutes", timeStampText, triple(10, 1, 61, 2, 0, 1), "10:30:30"},
        TextCase{"TimeZeroDenominator", timeStampText, triple(10, 1, 5, 0, 0, 1), "不定"},
        TextCase{"DestWithPoints", destCoordinateText, triple(35, 1, 40, 1, 30, 1), "35.40.30"},
        TextCase{"DestCarries", destCoordinateText, triple(35, 1, 40, 1, 596, 10), "35.41.0"},
        TextCase{"DestZeroOverZero", destCoordinateText, triple(0, 0, 0, 1, 0, 1), "不定"}));

TEST(AltitudeText, WholeMetresSignedByReference)
{
    // The altitude is rounded to whole metres: 1234/10 = 123.4 gives 123 and 1235/10 = 123.5 gives
    // 124. The bool negates the result, and 4/10 below zero rounds to 0.
    EXPECT_EQ(altitudeText({1234, 10}, false), u"123 m");
    EXPECT_EQ(altitudeText({1234, 10}, true), u"-123 m");
    EXPECT_EQ(altitudeText({4, 10}, true), u"0 m");   // no "-0"
    EXPECT_EQ(altitudeText({1235, 10}, false), u"124 m");
    // A zero denominator gives kNonFiniteText whether the numerator is 0 or not, and with either
    // sign flag.
    EXPECT_EQ(altitudeText({0, 0}, false), kNonFiniteText.toString());
    EXPECT_EQ(altitudeText({5, 0}, true), kNonFiniteText.toString());
}

TEST(GpsMeasureText, UpToFourDecimals)
{
    EXPECT_EQ(gpsMeasureText({25, 10}), u"2.5");
    // Trailing zeros are dropped and at most four decimals are kept: 123456780/1000000 = 123.45678
    // prints as 123.4568, and 90/1 prints with no point.
    EXPECT_EQ(gpsMeasureText({123456780, 1000000}), u"123.4568");
    EXPECT_EQ(gpsMeasureText({90, 1}), u"90");
    EXPECT_EQ(gpsMeasureText({0, 0}), kNonFiniteText.toString());
}

} // namespace
