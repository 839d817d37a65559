/*
 * Checks gBitR, which takes count bits of value from bit start, and gBinToInt, which reads a byte
 * array as an unsigned number.
 */
#include "platform/bitfields.h"

#include <gtest/gtest.h>

TEST(BitFields, BitR)
{
    struct Case {
        qint64 value;
        int start, count;
        qint64 result;
    };
    // A count past the top bit is cut short (0xF0 from bit 4 with 100 gives 15); a negative start
    // or count gives 0.
    const Case cases[] = {
        {0x4000, 14, 1, 1}, {0x5F, 0, 7, 95},     {0xFF, 0, 7, 127},   {0xFF, 0, 0, 0},
        {0xF0, 4, 4, 15},   {0xF0, 4, 100, 15},   {-1, 0, 63, INT64_MAX}, {-1, 62, 1, 1},
        {0xFF, -1, 3, 0},   {0xFF, 63, 1, 0},     {0xFF, 3, -2, 0},    {0x18, 3, 2, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Platform::gBitR(c.value, c.start, c.count), c.result)
            << c.value << " " << c.start << " " << c.count;
}

TEST(BitFields, BinToInt)
{
    // The first byte is most significant: 1 * 256 + 2 = 258.
    EXPECT_EQ(Platform::gBinToInt(QByteArray("\x01\x02", 2)), 258);
    EXPECT_EQ(Platform::gBinToInt(QByteArray("\xFF", 1)), 255);
    EXPECT_EQ(Platform::gBinToInt(QByteArray()), 0);
    EXPECT_EQ(Platform::gBinToInt(QByteArray("\x00\x00\x01", 3)), 1);
    EXPECT_EQ(Platform::gBinToInt(QByteArray("\x01\x00\x00\x00\x00\x00", 6)), qint64(1) << 40);
}
