/*
 * Tests the global conversions between preference integers and check box states, and between
 * integers and colours. A colour packs as r*65536+g*256+b; alpha is dropped and bits above 24 are
 * ignored.
 */
#include "core/conversions.h"

#include <gtest/gtest.h>

TEST(Conversions, FlagsAndCheckBoxStates)
{
    struct Case {
        qint64 value;
        bool positive, state;
    };
    const Case cases[] = {
        {1, true, true},  {2, true, true},   {0, true, false},  {-1, true, false},
        {0, false, true}, {1, false, false}, {-5, false, true},
    };
    // With positive true, 1 and 2 give true while 0 and -1 give false. With positive false, 0 and
    // -5 give true and 1 gives false.
    for (const Case& c : cases)
        EXPECT_EQ(Globals::gConvIB(c.value, c.positive), c.state) << c.value << c.positive;

    EXPECT_EQ(Globals::gConvBI(true, true), 1);
    EXPECT_EQ(Globals::gConvBI(false, true), 0);
    EXPECT_EQ(Globals::gConvBI(true, false), 0);
    EXPECT_EQ(Globals::gConvBI(false, false), 1);
}

TEST(Conversions, ColourIntegers)
{
    struct Case {
        QColor colour;
        qint64 value;
    };
    const Case cases[] = {
        {QColor(255, 255, 192), 255 * 65536 + 255 * 256 + 192},
        {QColor(215, 221, 229), 215 * 65536 + 221 * 256 + 229},
        {QColor(0, 0, 0), 0},
        {QColor(0, 0, 255), 255},
        {QColor(255, 255, 255), 0xFFFFFF},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Globals::gClrCtoI(c.colour), c.value) << c.colour.name().toStdString();
        EXPECT_EQ(Globals::gClrItoC(c.value), c.colour) << c.value;
    }
}

TEST(Conversions, ColourIntegerDropsAlpha)
{
    EXPECT_EQ(Globals::gClrCtoI(QColor(215, 221, 229, 17)), 215 * 65536 + 221 * 256 + 229);
    EXPECT_EQ(Globals::gClrItoC(0x123456).alpha(), 255);
}

TEST(Conversions, OutOfRangeColourIntegersStayValidColours)
{
    // -1 masks to 0xFFFFFF, which is white, and 0x1FF0000 keeps its low 24 bits, 0xFF0000, which
    // is red.
    EXPECT_EQ(Globals::gClrItoC(-1), QColor(255, 255, 255));
    EXPECT_EQ(Globals::gClrItoC(0x1FF0000), QColor(255, 0, 0));
    EXPECT_TRUE(Globals::gClrItoC(std::numeric_limits<qint64>::min()).isValid());
}

TEST(Conversions, NonRgbColoursConvertByTheirRgbValue)
{
    // Pure blue given as HSV still packs as 255.
    EXPECT_EQ(Globals::gClrCtoI(QColor::fromHsv(240, 255, 255)), 255);
}
