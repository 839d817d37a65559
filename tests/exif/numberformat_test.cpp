/*
 * Runs formatNumber over a table of value, pattern and expected text, then checks that
 * safeQuotient returns no value for quotients that are not finite and that formatQuotient gives
 * kNonFiniteText in that case. In the patterns "#" is an optional digit and "0" a digit that is
 * always written, on either side of the point. The table fixes rounding, sign, carry and
 * trailing-point behaviour, and the output for NaN and both infinities.
 */
#include "exif/numberformat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

namespace {

// The pattern is UTF-16 so it can be handed to QStringView as it stands; the expected text is
// UTF-8 so rows can hold non-ASCII text.
struct FormatCase {
    double value;
    const char16_t* pattern;
    const char* expected;
};

// gtest finds PrintTo by argument-dependent lookup and uses it to show a failing parameter as its
// value and pattern rather than as raw bytes.
void PrintTo(const FormatCase& c, std::ostream* os)
{
    *os << c.value << " with " << QString::fromUtf16(c.pattern).toStdString();
}

class FormatNumberTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatNumberTest, GivesTheHouseText)
{
    const FormatCase& c = GetParam();
    EXPECT_EQ(formatNumber(c.value, QStringView(c.pattern)), QString::fromUtf8(c.expected))
        << "value " << c.value << " pattern " << QString::fromUtf16(c.pattern).toStdString();
}

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Rounding works on the decimal value: 2.675 is stored as a double slightly below 2.675, yet
// "###.##" must give 2.68. Carry example: 99.995 rounds to 100.00, the optional zeros drop, and
// with no fraction left the point goes too, giving "100".
INSTANTIATE_TEST_SUITE_P(
    Table, FormatNumberTest,
    ::testing::Values(
        // whole-number patterns
        FormatCase{5, u"##", "5"},
        FormatCase{0, u"##", "0"},
        FormatCase{0.4, u"##", "0"},
        FormatCase{-0.4, u"##", "0"},          // no "-0"
        FormatCase{2.5, u"##", "3"},           // half away from zero
        FormatCase{-2.5, u"##", "-3"},
        FormatCase{3.5, u"##", "4"},           // not to even
        FormatCase{123.4, u"#####", "123"},
        FormatCase{139, u"##", "139"},         // surplus whole digits are kept
        FormatCase{4294967295.0, u"#####", "4294967295"},
        FormatCase{1e20, u"##", "100000000000000000000"},   // never exponent form
        FormatCase{123456789012.0, u"#####.####", "123456789012"},
        // optional fraction digits
        FormatCase{2.5, u"#####.####", "2.5"},
        FormatCase{7, u"#####.####", "7"},     // no trailing point
        FormatCase{123.45678, u"#####.####", "123.4568"},
        FormatCase{0.25, u"#####.####", "0.25"},   // whole part at least "0"
        FormatCase{1e-7, u"#####.####", "0"},
        FormatCase{0.00005, u"#####.####", "0.0001"},
        FormatCase{12.34, u"##.##", "12.34"},
        FormatCase{2.675, u"###.##", "2.68"},  // decimal, not binary, halves
        FormatCase{1.005, u"###.##", "1.01"},
        FormatCase{99.995, u"##.##", "100"},   // carry through the point
        FormatCase{59.999999999995, u"##.##", "60"},
        // mandatory fraction digits
        FormatCase{2, u"###.0", "2.0"},
        FormatCase{0.05, u"###.0", "0.1"},
        FormatCase{0.04, u"###.0", "0.0"},
        FormatCase{2, u"###.0#", "2.0"},
        FormatCase{2.2, u"###.0#", "2.2"},
        FormatCase{2.25, u"###.0#", "2.25"},
        FormatCase{9.999, u"###.0#", "10.0"},
        FormatCase{1.5, u"-###.00", "1.50"},
        FormatCase{-1.5, u"-###.00", "-1.50"},
        FormatCase{-0.001, u"-###.00", "0.00"},
        FormatCase{-0.666666, u"-###.00", "-0.67"},
        FormatCase{-2.5, u"###.##", "-2.5"},   // a sign is never lost
        FormatCase{3, u"000", "003"},
        // values that have no number
        FormatCase{kNaN, u"##", "不定"},
        FormatCase{kInf, u"#####.####", "不定"},
        FormatCase{-kInf, u"-###.00", "不定"}));

TEST(SafeQuotient, RefusesWhatHasNoFiniteValue)
{
    EXPECT_FALSE(safeQuotient(1, 0).has_value());
    EXPECT_FALSE(safeQuotient(0, 0).has_value());
    EXPECT_FALSE(safeQuotient(-3, 0).has_value());
    // Both operands are finite, but 1e308 / 1e-308 overflows to infinity, so this quotient is
    // refused as well.
    EXPECT_FALSE(safeQuotient(1e308, 1e-308).has_value());
    EXPECT_FALSE(safeQuotient(kNaN, 1).has_value());
    ASSERT_TRUE(safeQuotient(1, 4).has_value());
    EXPECT_DOUBLE_EQ(*safeQuotient(1, 4), 0.25);
    EXPECT_DOUBLE_EQ(*safeQuotient(-2, 3), -2.0 / 3.0);
}

TEST(FormatQuotient, FormatsOrGivesTheFixedText)
{
    // formatQuotient divides first and then formats: 1234 / 10 = 123.4, which "#####" rounds to
    // "123". A zero divisor gives kNonFiniteText whatever the dividend.
    EXPECT_EQ(formatQuotient(25, 10, u"#####.####"), u"2.5");
    EXPECT_EQ(formatQuotient(1234, 10, u"#####"), u"123");
    EXPECT_EQ(formatQuotient(0, 0, u"#####.####"), kNonFiniteText.toString());
    EXPECT_EQ(formatQuotient(7, 0, u"##"), kNonFiniteText.toString());
}

} // namespace
