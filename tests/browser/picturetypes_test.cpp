/*
 * Checks that PictureTypes accepts a name only when its last extension, compared without regard to
 * case, is in a list whose flag is on. The lists are given as a caption, a colon and
 * semicolon-separated extensions.
 */
#include "browser/picturetypes.h"

#include <gtest/gtest.h>

namespace {

TEST(PictureTypes, ExtensionOfAnEnabledListWithoutRegardToCase)
{
    const PictureTypes t({QStringLiteral("JPEG:jpe;jpeg;jpg"), QStringLiteral("PNGf:png")}, {true, false});
    EXPECT_TRUE(t.accepts(QStringLiteral("a.jpg")));
    EXPECT_TRUE(t.accepts(QStringLiteral("B.JPG")));
    EXPECT_TRUE(t.accepts(QStringLiteral("x.tar.jpeg")));
    EXPECT_TRUE(t.accepts(QStringLiteral("jpg")));          // a name without a dot is its own extension
    EXPECT_FALSE(t.accepts(QStringLiteral("c.png")));       // list switched off
    EXPECT_FALSE(t.accepts(QStringLiteral("c.txt")));
    // A trailing dot leaves an empty extension, which no list holds; in "jpg.bak" only "bak"
    // counts.
    EXPECT_FALSE(t.accepts(QStringLiteral("photo.")));
    EXPECT_FALSE(t.accepts(QStringLiteral("jpg.bak")));
}

} // namespace
