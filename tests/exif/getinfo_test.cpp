/*
 * Checks GetInfo where little or nothing was read: a JPEG without Exif, an object never read, and
 * repeated or overwriting calls. Each block is a series of lines ending in a carriage return,
 * never a line feed. With nothing read, every line holds the missing marker, and the six blocks
 * total 105 lines, ending with the SubjectDistanceRange listing line.
 */
#include "exif/exifgps.h"

#include "support/jpegwriter.h"
#include "getinfoblocks.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <array>

namespace {

using Blocks = InfoBlocks;

TEST(GetInfo, ReadWithoutExifGivesOnlyMissingMarkers)
{
    // The test pattern is encoded with no Exif data. Blocks 1 to 4 expect 4, 3, 6 and 6 "--"
    // lines.
    const Blocks b = readBlocks(fixture::encodeJpeg(fixture::testPattern(QSize(32, 24))));
    EXPECT_EQ(b.text[0], QString("--\r").repeated(4));
    EXPECT_EQ(b.text[1], QString("--\r").repeated(3));
    EXPECT_EQ(b.text[2], QString("--\r").repeated(6));
    EXPECT_EQ(b.text[3], QString("--\r").repeated(6));
    const QString all = b.joined();
    // 105 counts every line of all six blocks, the name=value listings of blocks 5 and 6 included.
    EXPECT_EQ(all.count(u'\r'), 105);
    EXPECT_FALSE(all.contains(u'\n'));
    EXPECT_TRUE(all.endsWith(QStringLiteral("SubjectDistanceRange=--\r")));
}

// The dictionaries exist from construction: an object on which nothing has
// been read gives the missing-marker blocks rather than failing.
TEST(GetInfo, NewObjectGivesMissingMarkers)
{
    const exifGPS fresh;
    // A fresh object must give the same text as a read of empty bytes.
    EXPECT_EQ(blocksOf(fresh).joined(), readBlocks(QByteArray()).joined());
    EXPECT_EQ(blocksOf(fresh).joined().count(u'\r'), 105);
}

TEST(GetInfo, ReplacesWhatTheArgumentsHeld)
{
    exifGPS r;
    r.setSourceBytes(fixture::makeJpeg(fixture::JpegSpec::typical()));
    r.GetExif();
    std::array<QString, 6> s;
    // The blocks are filled beforehand so that leftover "old" text would show if GetInfo appended
    // instead of assigning.
    s.fill(QStringLiteral("old\r"));
    r.GetInfo(s[0], s[1], s[2], s[3], s[4], s[5]);
    for (const QString& block : s)
        EXPECT_FALSE(block.startsWith(QStringLiteral("old")));
    EXPECT_EQ(s[0], QStringLiteral("Harbour at dusk\rZizuvarore Optics\rZX-100\rFirmware 1.02\r"));

    // Another read in between gives that file's blocks; none in between, equal ones.
    std::array<QString, 6> again;
    r.GetInfo(again[0], again[1], again[2], again[3], again[4], again[5]);
    // A second call with no read in between gives equal blocks, so GetInfo leaves the stored
    // values as they were.
    EXPECT_EQ(again, s);
    r.setSourceBytes(fixture::encodeJpeg(fixture::testPattern(QSize(8, 8))));
    r.GetExif();
    r.GetInfo(again[0], again[1], again[2], again[3], again[4], again[5]);
    // The new read of a file without Exif replaces the earlier values rather than merging with
    // them.
    EXPECT_EQ(again[0], QString("--\r").repeated(4));
}

} // namespace
