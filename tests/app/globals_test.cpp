/*
 * Checks that each of the four global arrays keeps its fixed element count.
 */
#include "app/globals.h"

#include <gtest/gtest.h>

TEST(Globals, ArraysHaveTheirFixedSizes)
{
    EXPECT_EQ(gPref.size(), 101u);
    EXPECT_EQ(gPrefS.size(), 51u);
    EXPECT_EQ(gClr.size(), 31u);
    EXPECT_EQ(gClrTxt.size(), 17u);
}
