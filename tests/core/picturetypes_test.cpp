/*
 * Tests how picture files are recognised by extension against the type lists in gPrefS, with
 * InitColor and InitPref defaults set before each test. The cases show that list n counts only
 * while gPref[20+n] is exactly 1. prefTypeListCount limits how many lists are read, and the type
 * code before the colon plays no part.
 */
#include "core/appinit.h"
#include "core/globals.h"
#include "core/picturetypes.h"
#include "support/globalsguard.h"

#include <gtest/gtest.h>

namespace {

class PictureTypesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AppInit::InitColor();
        AppInit::InitPref(QColor(0, 0, 0));
    }
    GlobalsGuard guard;
};

} // namespace

TEST_F(PictureTypesTest, DefaultLists)
{
    struct Case {
        const char* name;
        bool picture;
    };
    const Case cases[] = {
        {"DSC_0001.JPG", true}, {"x.jpeg", true},  {"scan.TIFF", true}, {"a.psd", true},
        {"a.Pct", true},        {"notes.txt", false}, {"jpg", true},    {"photo.", false},
        {"", false},            {"a.jpg.txt", false}, {"a.txt.jpg", true}, {".jpg", true},
        {"IMG.jfif", false},
    };
    // jpg with no dot and .jpg both match. IMG.jfif does not, since the default JPEG list holds
    // only jpe, jpeg and jpg.
    for (const Case& c : cases)
        EXPECT_EQ(Globals::gChkGxExt(QString::fromLatin1(c.name)), c.picture) << c.name;
}

TEST_F(PictureTypesTest, OnlyAListSwitchedToExactlyOneCounts)
{
    // List 2 is the JPEG list, switched by gPref[22]; the values 0 and 2 both leave it off.
    gPref[22] = 0;
    EXPECT_FALSE(Globals::gChkGxExt(QStringLiteral("DSC_0001.JPG")));
    gPref[22] = 2;
    EXPECT_FALSE(Globals::gChkGxExt(QStringLiteral("DSC_0001.JPG")));
    gPref[22] = 1;
    EXPECT_TRUE(Globals::gChkGxExt(QStringLiteral("DSC_0001.JPG")));
}

TEST_F(PictureTypesTest, ListCountLimitsTheLists)
{
    gPref[prefTypeListCount] = 0;
    EXPECT_FALSE(Globals::gChkGxExt(QStringLiteral("a.jpg")));
    gPref[prefTypeListCount] = 1;   // only PICT
    EXPECT_FALSE(Globals::gChkGxExt(QStringLiteral("a.jpg")));
    EXPECT_TRUE(Globals::gChkGxExt(QStringLiteral("a.pict")));
}

TEST_F(PictureTypesTest, CorruptCountNeverReadsPastTheArrays)
{
    // A huge count still reads list 50, which gPref[70] switches on, and goes no further. A
    // negative count reads no list at all.
    gPref[prefTypeListCount] = 1000000;
    gPrefS[50] = QStringLiteral("ABCD:heic");
    for (int i = 27; i <= 70; ++i)
        gPref[i] = 1;
    EXPECT_TRUE(Globals::gChkGxExt(QStringLiteral("a.heic")));
    gPref[prefTypeListCount] = -3;
    EXPECT_FALSE(Globals::gChkGxExt(QStringLiteral("a.jpg")));
}

TEST_F(PictureTypesTest, TypeCodeIsIgnored)
{
    EXPECT_TRUE(Globals::gChkGx(QStringLiteral("TEXT"), QStringLiteral("a.jpg")));
    EXPECT_FALSE(Globals::gChkGx(QStringLiteral("JPEG"), QStringLiteral("a.txt")));
}

TEST(PictureTypeMatcher, ListForms)
{
    // Text after a second colon is dropped, so raw is lost. Empty items and a list without a colon
    // add nothing, and an empty type still gives png.
    const PictureTypeMatcher m(QStringList{QStringLiteral("JPEG:jpe;;jpg:ignored;raw"),
                                           QStringLiteral("nocolon"),
                                           QStringLiteral(":png")});
    EXPECT_EQ(m.extensions(), (QStringList{"jpe", "jpg", "png"}));
    // Matching ignores case, and a name ending in a dot has no extension to match.
    EXPECT_FALSE(m.matches(QStringLiteral("a.")));
    EXPECT_FALSE(m.matches(QStringLiteral("a.raw")));
    EXPECT_TRUE(m.matches(QStringLiteral("a.PNG")));
}
