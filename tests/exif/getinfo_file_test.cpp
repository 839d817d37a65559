/*
 * Builds JPEG bytes in memory with the fixture writer, reads them through exifGPS and checks the
 * six GetInfo text blocks. richSpec extends the typical camera spec so that every block has
 * values, including signed, multi-value and offset-stored entries. One test shows that the II and
 * MM twins give identical text; another checks chosen lines of a big-endian read; the last covers
 * a long exposure and an ISO tag with two values. lineOf splits a block on carriage returns and
 * picks a 1-based line.
 */
#include "exif/exifgps.h"

#include "support/jpegwriter.h"
#include "getinfoblocks.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <array>

namespace {

using fixture::Order;
using fixture::Tag;

using Blocks = InfoBlocks;

std::string lineOf(const QString& block, int line)
{
    const QStringList lines = block.split(u'\r');
    // Callers pass 1-based line numbers. A line past the end yields "<no line>", so a short block
    // shows up as a readable mismatch instead of an out-of-range index.
    return line - 1 < lines.size() ? lines[line - 1].toStdString() : std::string("<no line>");
}

// The typical camera file and then some: every block gets values, with
// signed, multi-value and offset-stored entries whose bytes differ between
// the two byte orders.
fixture::JpegSpec richSpec(Order order)
{
    // The typical spec's entries are kept, and += appends the extra tags to each directory.
    fixture::JpegSpec s = fixture::JpegSpec::typical(order);
    s.ifd0 += {
        Tag::longs(256, {4000}),
        Tag::shorts(257, {3000}),
        Tag::shorts(258, {8, 8, 8}),
        Tag::shorts(259, {6}),
        Tag::ascii(315, "A. Person"),
        Tag::shorts(530, {2, 1}),
        Tag::ascii(33432, "(c) nobody"),
    };
    s.exif += {
        Tag::undefined(37121, QByteArray("\x01\x02\x03\x00", 4)),   // ComponentsConfiguration
        Tag::rational(37122, 7, 2),                                  // CompressedBitsPerPixel
        Tag::srational(37377, 8, 1),                                 // ShutterSpeedValue
        Tag::rational(37378, 297, 100),                              // ApertureValue
        Tag::srational(37379, -1, 3),                                // BrightnessValue
        Tag::rational(37381, 297, 100),                              // MaxApertureValue
        Tag::shorts(37383, {5}),                                     // MeteringMode
        Tag::shorts(37384, {21}),                                    // LightSource
        Tag::shorts(37396, {1296, 972, 400, 300}),                   // SubjectArea
        Tag::ascii(37520, "12"),                                     // SubSecTime
        Tag::undefined(40960, "0100"),                               // FlashPixVersion
        Tag::shorts(41492, {640, 480}),                              // SubjectLocation
        Tag::bytesOf(41728, {3}),                                    // FileSource
        Tag::shorts(41986, {1}),                                     // ExposureMode
        Tag::rational(41988, 0, 1),                                  // DigitalZoomRatio
    };
    return s;
}

TEST(GetInfo, ByteOrderTwinsGiveIdenticalBlocks)
{
    // Both twins come from the same spec, so any difference between blocks can only come from
    // byte-order handling.
    const Blocks ii = readBlocks(fixture::makeJpeg(richSpec(Order::II)));
    const Blocks mm = readBlocks(fixture::makeJpeg(richSpec(Order::MM)));
    for (size_t i = 0; i < ii.text.size(); ++i)
        EXPECT_EQ(ii.text[i].toStdString(), mm.text[i].toStdString()) << "block " << i + 1;
    // Fewer than 60 missing markers across the 105 lines shows that most lines of the rich file
    // carry values.
    EXPECT_LT(ii.joined().count(QStringLiteral("--\r")), 60);
}

struct FileLine {
    // Blocks are numbered from 1 here, while InfoBlocks::text is indexed from 0.
    int block;   // 1..6
    int line;    // 1-based
    const char* text;
};

// Lines of a real read, from the bytes through the reader to the text.
TEST(GetInfo, BlocksOfAFixtureFile)
{
    // BitsPerSample with three values expects "--" while YCbCrSubSampling with two expects "**".
    // ComponentsConfiguration bytes 1,2,3,0 become the digits "1230". The second aperture line is
    // 2^(2.97/2), about 2.80, shown as "2.8". Flash 16 gives the compulsory-off text checked as
    // distinct in the ExifTexts tests.
    const FileLine cases[] = {
        {1, 1, "Harbour at dusk"},
        {1, 4, "Firmware 1.02"},
        {2, 1, "2024/05/17 18:42:07"},
        {2, 2, "300 DPI"},
        {3, 1, "f 2.8"},
        {3, 2, "f 2.8"},   // APEX 2.97
        {3, 3, "1/250"},
        {3, 4, "-0.67"},
        {3, 5, "ノーマルプログラム"},
        {3, 6, "強制非発光"},
        {4, 1, "4000 x 3000"},
        {4, 2, "3"},
        {4, 3, "35 mm"},
        {4, 4, "分割測光"},
        {4, 5, "D65"},
        {4, 6, "400"},
        {5, 1, "ImageWidth=4000"},
        {5, 2, "ImageLength=3000"},
        {5, 3, "BitsPerSample=--"},
        {5, 4, "Compression=6"},
        {5, 9, "YCbCrSubSampling=**"},
        {5, 11, "XResolution=300/1"},
        {5, 24, "DateTime=2024:05:17 18:42:07"},
        {5, 29, "Artist=A. Person"},
        {5, 30, "Copyright=**"},
        {6, 1, "ExifVersion=0231"},
        {6, 2, "FlashPixVersion=0100"},
        {6, 4, "ComponentsConfiguration=1230"},
        {6, 5, "CompressedBitsPerPixel=7/2"},
        {6, 6, "PixelXDimension=4000"},
        {6, 9, "UserComment=Evening light"},
        {6, 13, "SubSecTime=12"},
        {6, 17, "ExposureTime=1/250"},
        {6, 21, "ISOSpeedRatings=400"},
        {6, 25, "BrightnessValue=-1/3"},
        {6, 26, "ExposureBiasValue=-2/3"},
        {6, 31, "Flash=16"},
        {6, 33, "SubjectArea=1296,972,400,300"},
        {6, 39, "SubjectLocation=640,480"},
        {6, 42, "FileSource=3"},
        {6, 48, "DigitalZoomRatio=0/1"},
    };
    // Only the big-endian file is checked line by line; the twin test above ties the little-endian
    // one to it.
    const Blocks b = readBlocks(fixture::makeJpeg(richSpec(Order::MM)));
    for (const FileLine& c : cases)
        EXPECT_EQ(lineOf(b.text[size_t(c.block - 1)], c.line), c.text) << "block " << c.block << " line " << c.line;
}

// Exposures of 0.3 s or longer read in seconds; an ISO tag with several
// values shows its first in the summary and is marked in the listing.
TEST(GetInfo, LongExposureAndSeveralIsoValues)
{
    fixture::JpegSpec s;
    // ExposureTime 4/1 and ISOSpeedRatings {100, 200}, with no other tags in any directory.
    s.exif = {Tag::rational(33434, 4, 1), Tag::shorts(34855, {100, 200})};
    const Blocks b = readBlocks(fixture::makeJpeg(s));
    // text[2] is block 3, the same line that shows "1/250" in the fixture file.
    EXPECT_EQ(lineOf(b.text[2], 3), "4秒");
    EXPECT_EQ(lineOf(b.text[3], 6), "100");
    EXPECT_EQ(lineOf(b.text[5], 21), "ISOSpeedRatings=**");
}

} // namespace
