/*
 * Checks the text blocks and tag listings built from Exif dictionaries by comparing lines that
 * each end in a carriage return against expected strings. Each case builds a dictionary from
 * key/value entries with dictOf and renders one block. linesOf splits the block, and expectLines
 * checks the line count plus one chosen line. Absent keys render as "--" and a zero denominator as
 * the shared non-finite text. Tags whose values the listings do not print show "**" once their key
 * is present. Every case renders fresh input, so no state carries from one case to the next.
 */
#include "exif/exifinfotext.h"

#include "exif/numberformat.h"
#include "support/exifdictof.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <utility>
#include <vector>

using namespace ExifInfoText;
using namespace fixture::dict;

namespace {

// The lines of a block, each without its carriage return. A block must end
// with one and hold no line feed.
std::vector<std::string> linesOf(const QString& block)
{
    // Both checks are EXPECT, not ASSERT, so splitting still runs after a failure and the report
    // shows beside the later line comparisons.
    EXPECT_TRUE(block.endsWith(u'\r')) << block.toStdString();
    EXPECT_FALSE(block.contains(u'\n'));
    // The final carriage return leaves an empty last part after split, which removeLast drops;
    // "a\rb\r" splits into "a", "b" and "", leaving two lines.
    QStringList parts = block.split(u'\r');
    parts.removeLast();
    std::vector<std::string> out;
    for (const QString& p : parts)
        out.push_back(p.toStdString());
    return out;
}

// One rendering case: the entries to build the dictionary from, which line of the block to
// inspect, and the exact text that line must hold.
struct LineCase {
    Entries entries;
    int line;   // 1-based, as a reader of the block counts
    std::string text;
};

// Renders each case with the given block function, requires exactly lineCount lines, then compares
// the one chosen line. block is a plain function pointer, so a renderer taking two dictionaries
// must be wrapped in a non-capturing lambda, as the date tests do.
void expectLines(QString (*block)(const ExifDict&), int lineCount, const std::vector<LineCase>& cases)
{
    for (const LineCase& c : cases) {
        const auto lines = linesOf(block(dictOf(c.entries)));
        // ASSERT returns from expectLines on a wrong count and skips the remaining cases, which
        // keeps the index below in range.
        ASSERT_EQ(int(lines.size()), lineCount);
        EXPECT_EQ(lines[size_t(c.line - 1)], c.text) << "line " << c.line << " expected " << c.text;
    }
}

// The text printed when a ratio cannot be computed, such as one with a zero denominator; it is
// taken from the library constant so the tests follow any change to it.
const std::string kUndefined = kNonFiniteText.toString().toStdString();

TEST(ExifInfoText, EmptyDictionariesGiveMissingMarkers)
{
    const ExifDict empty;
    // With empty input every field of every block shows "--"; the blocks hold 4, 3, 6 and 6 lines.
    EXPECT_EQ(identityBlock(empty), QString("--\r").repeated(4));
    EXPECT_EQ(dateBlock(empty, empty), QString("--\r").repeated(3));
    EXPECT_EQ(exposureBlock(empty), QString("--\r").repeated(6));
    EXPECT_EQ(imageBlock(empty), QString("--\r").repeated(6));

    // The listings keep a fixed tag order, 30 lines for the main image and 56 for Exif, each
    // written as Tag=value with "--" as the absent value.
    const auto main = linesOf(mainImageListing(empty));
    ASSERT_EQ(main.size(), 30u);
    EXPECT_EQ(main.front(), "ImageWidth=--");
    EXPECT_EQ(main.back(), "Copyright=--");
    const auto exif = linesOf(exifListing(empty));
    ASSERT_EQ(exif.size(), 56u);
    EXPECT_EQ(exif.front(), "ExifVersion=--");
    EXPECT_EQ(exif.back(), "SubjectDistanceRange=--");
    for (const auto& line : main)
        EXPECT_TRUE(line.ends_with("=--")) << line;
    for (const auto& line : exif)
        EXPECT_TRUE(line.ends_with("=--")) << line;
}

TEST(ExifInfoText, IdentityBlock)
{
    expectLines(identityBlock, 4, {
        {{{"ImageDescription", S("  sunset  ")}}, 1, "  sunset  "},
        {{{"Make", S("Maker")}}, 2, "Maker"},
        {{{"Model", S("Model 7")}}, 3, "Model 7"},
        {{{"Software", S("Ver.1.00")}}, 4, "Ver.1.00"},
        // Present but empty is not absent.
        {{{"Make", S("")}}, 2, ""},
        {{{"Make", S("Maker")}}, 1, "--"},
    });
}

TEST(ExifInfoText, DateBlock)
{
    const auto ifd0Only = [](const ExifDict& ifd0) { return dateBlock(ifd0, ExifDict()); };
    // Only the date's colons become slashes; the time keeps its colons. The all-blank case shows
    // the change goes by position, not by parsing. Resolution needs both halves: 600/2 gives 300
    // DPI, one half alone gives "--", and a zero denominator gives the non-finite text.
    expectLines(ifd0Only, 3, {
        {{{"DateTime", S("2003:05:12 10:20:30")}}, 1, "2003/05/12 10:20:30"},
        {{{"DateTime", S("    :  :     :  :  ")}}, 1, "    /  /     :  :  "},
        {{{"XResolutionA", D(72)}, {"XResolutionB", D(1)}}, 2, "72 DPI"},
        {{{"XResolutionA", D(600)}, {"XResolutionB", D(2)}}, 2, "300 DPI"},
        {{{"XResolutionA", D(72)}}, 2, "--"},
        {{{"XResolutionB", D(1)}}, 2, "--"},
        {{{"XResolutionA", D(72)}, {"XResolutionB", D(0)}}, 2, kUndefined},
        {{{"YResolutionA", D(300)}, {"YResolutionB", D(1)}}, 3, "300 DPI"},
        {{{"YResolutionB", D(1)}}, 3, "--"},
        {{{"XResolutionA", D(72)}, {"XResolutionB", D(1)}}, 3, "--"},
    });
}

// Editing programs rewrite DateTime; the moment of shooting is
// DateTimeOriginal whenever the file has it.
TEST(ExifInfoText, DateBlockPrefersDateTimeOriginal)
{
    const ExifDict ifd0 = dictOf({{"DateTime", S("2024:06:01 09:00:00")}});
    const ExifDict ifde = dictOf({{"DateTimeOriginal", S("2024:05:17 18:42:07")}});
    // DateTimeOriginal from the Exif dictionary wins whether or not IFD0 has DateTime; the IFD0
    // DateTime is used only when the Exif one is absent.
    EXPECT_EQ(linesOf(dateBlock(ifd0, ifde))[0], "2024/05/17 18:42:07");
    EXPECT_EQ(linesOf(dateBlock(ExifDict(), ifde))[0], "2024/05/17 18:42:07");
    EXPECT_EQ(linesOf(dateBlock(ifd0, ExifDict()))[0], "2024/06/01 09:00:00");
}

// Short exposure times are reduced to 1/N (10/1250 becomes 1/125), while 4/1 and 8/10 show as
// seconds, 4 and 0.8. A zero time expects the non-finite text, just as a zero denominator does.
// Bias keeps its sign and two decimals: -8/6 is -1.33. Program code 9 and flash code 2 both expect
// the same fallback text.
TEST(ExifInfoText, ExposureBlock)
{
    // FNumber divides its halves and shows one decimal: 28/10 gives f 2.8 and 8/1 gives f 8.0.
    // MaxApertureValue is an APEX value: 30/10 is 3.0 and 2^(3.0/2) is about 2.828, shown as f
    // 2.83. 297/100 gives about 2.799, shown as f 2.8, and 6/1 gives exactly 8.
    expectLines(exposureBlock, 6, {
        {{{"FNumberA", D(28)}, {"FNumberB", D(10)}}, 1, "f 2.8"},
        {{{"FNumberA", D(8)}, {"FNumberB", D(1)}}, 1, "f 8.0"},
        {{{"FNumberA", D(8)}, {"FNumberB", D(0)}}, 1, kUndefined},
        {{{"FNumberA", D(28)}}, 1, "--"},
        // Stored on the APEX scale: f = 2^(APEX / 2).
        {{{"MaxApertureValueA", D(30)}, {"MaxApertureValueB", D(10)}}, 2, "f 2.83"},
        {{{"MaxApertureValueA", D(297)}, {"MaxApertureValueB", D(100)}}, 2, "f 2.8"},
        {{{"MaxApertureValueA", D(6)}, {"MaxApertureValueB", D(1)}}, 2, "f 8.0"},
        {{{"MaxApertureValueA", D(1)}, {"MaxApertureValueB", D(0)}}, 2, kUndefined},
        {{{"MaxApertureValueB", D(100)}}, 2, "--"},
        {{{"ExposureTimeA", D(1)}, {"ExposureTimeB", D(250)}}, 3, "1/250"},
        {{{"ExposureTimeA", D(10)}, {"ExposureTimeB", D(1250)}}, 3, "1/125"},
        {{{"ExposureTimeA", D(4)}, {"ExposureTimeB", D(1)}}, 3, "4秒"},
        {{{"ExposureTimeA", D(8)}, {"ExposureTimeB", D(10)}}, 3, "0.8秒"},
        {{{"ExposureTimeA", D(0)}, {"ExposureTimeB", D(1)}}, 3, kUndefined},
        {{{"ExposureTimeA", D(1)}}, 3, "--"},
        {{{"ExposureBiasValueA", D(-8)}, {"ExposureBiasValueB", D(6)}}, 4, "-1.33"},
        {{{"ExposureBiasValueA", D(4)}, {"ExposureBiasValueB", D(3)}}, 4, "1.33"},
        {{{"ExposureBiasValueA", D(-2)}}, 4, "--"},
        {{{"ExposureProgram", I(3)}}, 5, "露出優先"},
        {{{"ExposureProgram", I(9)}}, 5, "不明"},
        {{{"Flash", I(7)}}, 6, "発光, リターン検出"},
        {{{"Flash", I(73)}}, 6, "強制発光, 赤目"},
        {{{"Flash", I(2)}}, 6, "不明"},
    });
}

// Pixel dimensions accept integer or double values and need both keys. Compressed bits per pixel
// drops its fraction: 7/2 = 3.5 gives 3 and 2/3 gives 0. Focal length 45/10 gives 4.5 mm.
// LightSource 24 expects an empty line rather than "--", and a present ISOSpeedRatingsM wins over
// ISOSpeedRatings.
TEST(ExifInfoText, ImageBlock)
{
    expectLines(imageBlock, 6, {
        {{{"PixelXDimension", I(4000)}, {"PixelYDimension", I(3000)}}, 1, "4000 x 3000"},
        {{{"PixelXDimension", D(4000)}, {"PixelYDimension", D(3000)}}, 1, "4000 x 3000"},
        {{{"PixelYDimension", I(3000)}}, 1, "--"},
        {{{"CompressedBitsPerPixelA", D(7)}, {"CompressedBitsPerPixelB", D(2)}}, 2, "3"},
        {{{"CompressedBitsPerPixelA", D(2)}, {"CompressedBitsPerPixelB", D(3)}}, 2, "0"},
        {{{"CompressedBitsPerPixelA", D(2)}, {"CompressedBitsPerPixelB", D(0)}}, 2, kUndefined},
        {{{"CompressedBitsPerPixelB", D(1)}}, 2, "--"},
        {{{"FocalLengthA", D(45)}, {"FocalLengthB", D(10)}}, 3, "4.5 mm"},
        {{{"FocalLengthA", D(45)}, {"FocalLengthB", D(0)}}, 3, kUndefined},
        {{{"FocalLengthA", D(45)}}, 3, "--"},
        {{{"MeteringMode", I(5)}}, 4, "分割測光"},
        {{{"MeteringMode", I(256)}}, 4, "不明"},
        {{{"LightSource", I(2)}}, 5, "蛍光灯_"},
        {{{"LightSource", I(24)}}, 5, ""},
        {{{"ISOSpeedRatings", I(200)}}, 6, "200"},
        // Several values: the first, which the reader keeps under the "M" key.
        {{{"ISOSpeedRatings", I(200)}, {"ISOSpeedRatingsM", I(100)}}, 6, "100"},
        {{{"ISOSpeedRatingsM", I(100)}}, 6, "100"},
    });
}

// Values print raw: numbers without decimals even at 4294967295, rationals as A/B without dividing
// (600/2 stays 600/2), and texts with their spaces, even when empty. BitsPerSample stays "--" even
// though BitsPerSample1 to BitsPerSample3 exist, since no key named BitsPerSample is present.
TEST(ExifInfoText, MainImageListing)
{
    expectLines(mainImageListing, 30, {
        {{{"ImageWidth", I(640)}}, 1, "ImageWidth=640"},
        {{{"ImageLength", D(4294967295.0)}}, 2, "ImageLength=4294967295"},
        {{{"BitsPerSample1", I(8)}, {"BitsPerSample2", I(8)}, {"BitsPerSample3", I(8)}}, 3, "BitsPerSample=--"},
        {{{"Orientation", I(6)}}, 6, "Orientation=6"},
        {{{"YCbCrSubSampling", I(0)}}, 9, "YCbCrSubSampling=**"},
        {{{"XResolutionA", D(600)}, {"XResolutionB", D(2)}}, 11, "XResolution=600/2"},
        {{{"XResolutionA", D(600)}}, 11, "XResolution=--"},
        {{{"YResolutionB", D(2)}}, 12, "YResolution=--"},
        {{{"StripOffsets", I(0)}}, 14, "StripOffsets=**"},
        {{{"RowsPerStrip", D(120)}}, 15, "RowsPerStrip=120"},
        {{{"JPEGInterchangeFormat", D(1234)}}, 17, "JPEGInterchangeFormat=1234"},
        {{{"JPEGInterchangeFormatLength", D(5678)}}, 18, "JPEGInterchangeFormatLength=5678"},
        {{{"ReferenceBlackWhite", I(0)}}, 23, "ReferenceBlackWhite=**"},
        {{{"DateTime", S("2003:05:12 10:20:30")}}, 24, "DateTime=2003:05:12 10:20:30"},
        {{{"Make", S("")}}, 26, "Make="},
        {{{"Software", S("v1  ")}}, 28, "Software=v1  "},
        {{{"Artist", S("A. Person")}}, 29, "Artist=A. Person"},
        {{{"Copyright", I(0)}}, 30, "Copyright=**"},
    });
}

// A present ISOSpeedRatingsM turns the ISOSpeedRatings line into "**", unlike the image block,
// which shows the M value. SubjectArea prints X,Y alone, X,Y,D when only D follows, and X,Y,W,H
// when width and height are both there, dropping D. A lone W falls back to two numbers, and a
// missing Y gives "--". Zero denominators print as stored (5/0, 0/0), and a present
// DeviceSettingDescription still shows "--".
TEST(ExifInfoText, ExifListing)
{
    expectLines(exifListing, 56, {
        {{{"ExifVersion", S("0230")}}, 1, "ExifVersion=0230"},
        {{{"ComponentsConfiguration", I(1230)}}, 4, "ComponentsConfiguration=1230"},
        {{{"CompressedBitsPerPixelA", D(8)}, {"CompressedBitsPerPixelB", D(2)}}, 5, "CompressedBitsPerPixel=8/2"},
        {{{"CompressedBitsPerPixelA", D(8)}}, 5, "CompressedBitsPerPixel=--"},
        {{{"MakerNote", I(0)}}, 8, "MakerNote=**"},
        {{{"UserComment", S("")}}, 9, "UserComment="},
        {{{"DateTimeOriginal", S("2003:05:12 10:20:30")}}, 11, "DateTimeOriginal=2003:05:12 10:20:30"},
        {{{"InteroperabiliyIFDPointer", D(1024)}}, 16, "InteroperabiliyIFDPointer=1024"},
        {{{"ExposureTimeA", D(1)}, {"ExposureTimeB", D(250)}}, 17, "ExposureTime=1/250"},
        {{{"FNumberA", D(28)}, {"FNumberB", D(10)}}, 18, "FNumber=28/10"},
        {{{"ISOSpeedRatings", I(200)}}, 21, "ISOSpeedRatings=200"},
        {{{"ISOSpeedRatingsM", I(100)}, {"ISOSpeedRatings", I(200)}}, 21, "ISOSpeedRatings=**"},
        {{{"OECF", I(0)}}, 22, "OECF=**"},
        {{{"ShutterSpeedValueA", D(8)}}, 23, "ShutterSpeedValue=--"},
        {{{"BrightnessValueA", D(-2147483648.0)}, {"BrightnessValueB", D(1)}}, 25, "BrightnessValue=-2147483648/1"},
        {{{"ExposureBiasValueA", D(-2)}, {"ExposureBiasValueB", D(3)}}, 26, "ExposureBiasValue=-2/3"},
        {{{"SubjectDistanceA", D(5)}, {"SubjectDistanceB", D(0)}}, 28, "SubjectDistance=5/0"},
        {{{"MeteringMode", I(5)}}, 29, "MeteringMode=5"},
        {{{"Flash", I(25)}}, 31, "Flash=25"},
        {{{"SubjectAreaX", I(1296)}, {"SubjectAreaY", I(972)}}, 33, "SubjectArea=1296,972"},
        {{{"SubjectAreaX", D(1296)}, {"SubjectAreaY", D(972)}, {"SubjectAreaD", D(500)}}, 33,
         "SubjectArea=1296,972,500"},
        {{{"SubjectAreaX", D(1296)}, {"SubjectAreaY", D(972)}, {"SubjectAreaW", D(400)}, {"SubjectAreaH", D(300)},
          {"SubjectAreaD", D(500)}}, 33, "SubjectArea=1296,972,400,300"},
        {{{"SubjectAreaX", D(1296)}, {"SubjectAreaY", D(972)}, {"SubjectAreaW", D(400)}}, 33,
         "SubjectArea=1296,972"},
        {{{"SubjectAreaX", D(1296)}, {"SubjectAreaW", D(400)}, {"SubjectAreaH", D(300)}}, 33, "SubjectArea=--"},
        {{{"SpatialFrequencyResponse", I(0)}}, 35, "SpatialFrequencyResponse=**"},
        {{{"FocalPlaneResolutionUnit", I(3)}}, 38, "FocalPlaneResolutionUnit=3"},
        {{{"SubjectLocationX", I(640)}, {"SubjectLocationY", I(480)}}, 39, "SubjectLocation=640,480"},
        {{{"SubjectLocationY", I(480)}}, 39, "SubjectLocation=--"},
        {{{"CFAPattern", I(0)}}, 44, "CFAPattern=**"},
        {{{"DigitalZoomRatioA", D(0)}, {"DigitalZoomRatioB", D(0)}}, 48, "DigitalZoomRatio=0/0"},
        {{{"GainControlA", D(1)}, {"GainControlB", D(1)}}, 51, "GainControl=1/1"},
        {{{"DeviceSettingDescription", I(0)}}, 55, "DeviceSettingDescription=--"},
        {{{"SubjectDistanceRange", I(2)}}, 56, "SubjectDistanceRange=2"},
    });
}

// A carriage return inside a stored text stays inside its line: the block
// then holds more carriage returns than lines, and still no line feed.
TEST(ExifInfoText, StoredCarriageReturnsStay)
{
    const ExifDict ifde = dictOf({{"UserComment", S("first\rsecond")}});
    const QString block = exifListing(ifde);
    // The 56 line ends plus the one stored carriage return make 57. The substring check shows the
    // comment's neighbours still sit on lines of their own.
    EXPECT_EQ(block.count(u'\r'), 57);
    EXPECT_TRUE(block.contains(QStringLiteral("\rUserComment=first\rsecond\rRelatedSoundFile=--\r")));
    EXPECT_FALSE(block.contains(u'\n'));
}

} // namespace
