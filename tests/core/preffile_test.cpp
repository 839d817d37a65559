/*
 * Tests PrefFile, which writes preference contents to bytes and reads them back. In the layout
 * that DefaultLayoutBytes spells out, a length-prefixed pref header comes first, then a big-endian
 * 32-bit count of numbers. Each number follows as a short decimal string, then a count of strings,
 * then the strings themselves. Strings 17 to 19 carry a 4-byte length instead of one byte. read
 * gives no value for truncated or malformed input, and parseDecimal turns a text into a clamped
 * integer.
 */
#include "core/preffile.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Four big-endian bytes, the form the file uses for counts: 101 gives 00 00 00 65 in hex.
QByteArray int32(qint32 v)
{
    const quint32 u = quint32(v);
    QByteArray b;
    b.append(char(u >> 24)).append(char(u >> 16)).append(char(u >> 8)).append(char(u));
    return b;
}

// One length byte followed by the bytes; every caller here passes fewer than 256 bytes.
QByteArray shortString(const QByteArray& s)
{
    return QByteArray(1, char(s.size())) + s;
}

// What the writer makes of the default arrays.
PrefFile::Contents defaultsLike()
{
    // Entry 0 of each list is the count entry: number 100 and text 50 give 101 numbers and 51
    // strings. The other numbers follow i*3-50, so each one differs.
    PrefFile::Contents c;
    for (int i = 0; i <= 100; ++i)
        c.numbers.append(i == 0 ? 100 : i * 3 - 50);
    for (int i = 0; i <= 50; ++i)
        c.strings.append(i == 0 ? QStringLiteral("50") : QString());
    c.strings[2] = QStringLiteral("JPEG:jpe;jpeg;jpg");
    return c;
}

} // namespace

TEST(PrefFile, DefaultLayoutBytes)
{
    const QByteArray bytes = PrefFile::write(defaultsLike());
    ASSERT_GE(bytes.size(), 14);
    EXPECT_EQ(bytes.left(5), QByteArray("\x04pref", 5));
    EXPECT_EQ(bytes.mid(5, 4), int32(101));
    // Numbers are written as short decimal strings, so 100 becomes a length byte of 3 followed by
    // 100.
    EXPECT_EQ(bytes.mid(9, 4), QByteArray("\x03" "100", 4));
    // After the numbers: M = 51, then "50", then strings 1..50.
    const auto parsed = PrefFile::read(bytes);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->numbers.size(), 101);
    EXPECT_EQ(parsed->strings.size(), 51);
    // Finds the string count followed by string 0; the remaining strings start 4+3 bytes after
    // that point.
    const qsizetype m = bytes.indexOf(int32(51) + QByteArray("\x02" "50", 3));
    ASSERT_GT(m, 0);
    // Strings 1..16 empty except 2; 17..19 are long strings of length 0.
    QByteArray tail = bytes.mid(m + 4 + 3);
    QByteArray expected;
    for (int i = 1; i <= 50; ++i) {
        if (i >= 17 && i <= 19)
            expected += int32(0);
        else
            expected += shortString(i == 2 ? QByteArray("JPEG:jpe;jpeg;jpg") : QByteArray());
    }
    EXPECT_EQ(tail, expected);
}

TEST(PrefFile, RoundTripKeepsEveryValue)
{
    PrefFile::Contents c = defaultsLike();
    c.numbers[5] = -16777216;
    c.numbers[6] = std::numeric_limits<qint64>::max();
    c.numbers[7] = std::numeric_limits<qint64>::min();
    // 1000 copies of a three-byte character make a 3000-byte string, far past what one length byte
    // can hold.
    c.strings[17] = QString(1000, u'長');    // long strings may exceed 255 bytes
    c.strings[40] = QStringLiteral("/opt/Google Earth/アプリ");
    const auto back = PrefFile::read(PrefFile::write(c));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->numbers, c.numbers);
    EXPECT_EQ(back->strings, c.strings);
}

TEST(PrefFile, EveryTruncationIsRejectedWhole)
{
    const QByteArray bytes = PrefFile::write(defaultsLike());
    // Each prefix, down to the empty one, must fail as a whole rather than give partial contents.
    for (qsizetype n = 0; n < bytes.size(); ++n)
        EXPECT_FALSE(PrefFile::read(bytes.left(n))) << "length " << n;
    EXPECT_TRUE(PrefFile::read(bytes));
}

TEST(PrefFile, MalformedFilesAreRejected)
{
    const QByteArray header = shortString("pref");
    struct Case {
        const char* what;
        QByteArray bytes;
        bool ok;
    };
    const Case cases[] = {
        {"empty counts", header + int32(0) + int32(0), true},
        {"wrong header", shortString("prfe") + int32(0) + int32(0), false},
        {"number count 102", header + int32(102), false},
        {"negative number count", header + int32(-1) + int32(0), false},
        {"string count 52", header + int32(0) + int32(52), false},
        {"negative string count", header + int32(0) + int32(-5), false},
        {"count above the data", header + int32(2) + shortString("1"), false},
        {"short string past the end", header + int32(1) + QByteArray("\x05" "12", 3), false},
        {"trailing bytes are harmless", header + int32(0) + int32(0) + "xyz", true},
    };
    // Counts above 101 numbers or 51 strings, negative counts, and counts the data cannot fill are
    // all rejected. Bytes after the last string are ignored.
    for (const Case& c : cases)
        EXPECT_EQ(PrefFile::read(c.bytes).has_value(), c.ok) << c.what;
}

TEST(PrefFile, LongStringLengthsAreChecked)
{
    // Eighteen strings: seventeen short ones for indexes 0 to 16, then string 17 in the long form
    // with its 4-byte length.
    QByteArray head = shortString("pref") + int32(0) + int32(18);
    for (int i = 0; i < 17; ++i)
        head += shortString("");
    EXPECT_TRUE(PrefFile::read(head + int32(3) + "abc"));
    // A length one past the remaining data fails, and so do a negative length and the largest
    // 32-bit length.
    EXPECT_FALSE(PrefFile::read(head + int32(4) + "abc"));
    EXPECT_FALSE(PrefFile::read(head + int32(-1) + "abc"));
    EXPECT_FALSE(PrefFile::read(head + int32(std::numeric_limits<qint32>::max()) + "abc"));
}

TEST(PrefFile, DecimalTexts)
{
    struct Case {
        const char* text;
        qint64 value;
    };
    const Case cases[] = {
        {"100", 100},
        {"-3", -3},
        {"12.7", 12},
        {"-3.9", -3},
        {"", 0},
        {"abc", 0},
        {"  42 ", 42},
        {"+7", 7},
        {"9223372036854775807", std::numeric_limits<qint64>::max()},
        {"99999999999999999999999", std::numeric_limits<qint64>::max()},
        {"-9223372036854775808", std::numeric_limits<qint64>::min()},
        {"-99999999999999999999999", std::numeric_limits<qint64>::min()},
        {"1e308", 1},
        {"nan", 0},
    };
    // Leading digits are read and any fraction is cut toward zero, so 12.7 gives 12, -3.9 gives -3
    // and 1e308 gives 1. Text that is not a number gives 0, and overflow clamps to the qint64
    // limits.
    for (const Case& c : cases)
        EXPECT_EQ(PrefFile::parseDecimal(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST(PrefFile, OverlongShortStringsAreCutAtACharacterBoundary)
{
    PrefFile::Contents c;
    c.strings.append(QStringLiteral("50"));
    c.strings.append(QString(100, u'写'));   // 300 bytes of UTF-8
    const auto back = PrefFile::read(PrefFile::write(c));
    ASSERT_TRUE(back);
    // 300 bytes cannot fit under one length byte, so the text is cut to 85 whole characters, 255
    // bytes, rather than in the middle of a character.
    EXPECT_EQ(back->strings[1], QString(85, u'写'));
}
