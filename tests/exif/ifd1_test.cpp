// Thumbnail directory decoding, in both byte orders.
#include "exifreadertest.h"

using namespace fixture;

namespace {

// IFD0 holds a single Orientation entry, while the tags under test go into IFD1. Decoding must
// succeed.
exifGPS readIfd1(Order o, const QList<Tag>& tags, bool sort = true)
{
    JpegSpec s;
    s.order = o;
    s.ifd0 = {Tag::shorts(274, {1})};
    s.ifd1 = tags;
    s.sortTags = sort;
    exifGPS r;
    r.setSourceBytes(makeJpeg(s));
    r.GetExif();
    EXPECT_TRUE(r.ret);
    return r;
}

class Ifd1Decoding : public ExifReaderTest, public ::testing::WithParamInterface<Order> {};

} // namespace

TEST_P(Ifd1Decoding, TableValues)
{
    const exifGPS r = readIfd1(GetParam(), {
        Tag::shorts(256, {160}), Tag::longs(257, {120}), Tag::shorts(259, {6}), Tag::shorts(262, {6}),
        Tag::ascii(270, "thumb"), Tag::ascii(271, "Mk"), Tag::ascii(272, "Model X"),
        Tag::shorts(274, {8}), Tag::shorts(277, {3}), Tag::shorts(278, {120}),
        Tag::rational(282, 72, 1), Tag::rational(283, 180, 2), Tag::shorts(284, {1}),
        Tag::shorts(296, {2}), Tag::ascii(305, "sw"), Tag::ascii(306, "2020:01:01 00:00:00"),
        Tag::ascii(315, "Bob"), Tag::longs(513, {5000}), Tag::longs(514, {4000}), Tag::shorts(531, {2}),
    });
    const ExifDict& d = r.IFD1;
    EXPECT_EQ(d.value("ImageWidth"), QVariant::fromValue<qint64>(160));
    EXPECT_EQ(d.value("ImageLength"), QVariant(120.0));
    EXPECT_EQ(d.intValue("Compression"), 6);
    EXPECT_EQ(d.intValue("PhotometricInterpretation"), 6);
    EXPECT_EQ(d.stringValue("ImageDescription"), "thumb");
    EXPECT_EQ(d.stringValue("Make"), "Mk");
    EXPECT_EQ(d.stringValue("Model"), "Model X");
    EXPECT_EQ(d.intValue("Orientation"), 8);
    EXPECT_EQ(d.intValue("SamplesPerPixel"), 3);
    // This RowsPerStrip is a SHORT, so it is stored as qint64. The IFD0 test writes it as a LONG
    // and gets a double.
    EXPECT_EQ(d.value("RowsPerStrip"), QVariant::fromValue<qint64>(120));
    EXPECT_EQ(d.value("XResolutionA"), QVariant(72.0));
    EXPECT_EQ(d.value("XResolutionB"), QVariant(1.0));
    // The 180/2 rational is stored unreduced, as 180 and 2.
    EXPECT_EQ(d.doubleValue("YResolutionA"), 180);
    EXPECT_EQ(d.doubleValue("YResolutionB"), 2);
    EXPECT_EQ(d.intValue("PlanarConfiguration"), 1);
    EXPECT_EQ(d.intValue("ResolutionUnit"), 2);
    EXPECT_EQ(d.stringValue("Software"), "sw");
    EXPECT_EQ(d.stringValue("DateTime"), "2020:01:01 00:00:00");
    EXPECT_EQ(d.stringValue("Artist"), "Bob") << "count 4: in the field itself";
    EXPECT_EQ(d.value("JPEGInterchangeFormat"), QVariant(5000.0));
    EXPECT_EQ(d.value("JPEGInterchangeFormatLength"), QVariant(4000.0));
    EXPECT_EQ(d.intValue("YCbCrPositioning"), 2);
}

// A RATIONAL ImageWidth and an UNDEFINED ImageLength store nothing. StripOffsets as LONG 70000
// keeps the full 32-bit value as a double, while StripByteCounts as SHORT becomes qint64.
TEST_P(Ifd1Decoding, TypeRules)
{
    const exifGPS r = readIfd1(GetParam(), {
        Tag::rational(256, 160, 1),                   // type 5: no ImageWidth
        Tag::undefined(257, "abcd"),                  // type 7: no ImageLength
        Tag::longs(259, {6}),                         // LONG: still the first SHORT
        Tag::longs(273, {70000}),                     // LONG strip: the whole value
        Tag::shorts(279, {500}),                      // SHORT strip: an integer
    });
    EXPECT_FALSE(r.IFD1.hasKey("ImageWidth"));
    EXPECT_FALSE(r.IFD1.hasKey("ImageLength"));
    // Compression written as LONG is read as the field's first SHORT: 6 in II and the zero high
    // half in MM.
    EXPECT_EQ(r.IFD1.intValue("Compression"), GetParam() == Order::II ? 6 : 0);
    EXPECT_EQ(r.IFD1.value("StripOffsets"), QVariant(70000.0));
    EXPECT_EQ(r.IFD1.value("StripByteCounts"), QVariant::fromValue<qint64>(500));
}

// Only the first element is kept, even when three SHORTs take 6 bytes and so sit at an offset
// rather than in the 4-byte field.
TEST_P(Ifd1Decoding, SeveralStripsGiveTheFirstElement)
{
    const exifGPS r = readIfd1(GetParam(), {Tag::longs(273, {800, 900}), Tag::shorts(279, {10, 20, 30})});
    EXPECT_EQ(r.IFD1.doubleValue("StripOffsets"), 800);
    EXPECT_EQ(r.IFD1.intValue("StripByteCounts"), 10);
}

TEST_P(Ifd1Decoding, UntabledTagsAndDuplicates)
{
    // BitsPerSample, ReferenceBlackWhite and YCbCrSubSampling are not in the IFD1 table, so IFD1
    // stays empty.
    exifGPS r = readIfd1(GetParam(), {Tag::shorts(258, {8, 8, 8}), Tag::rational(532, 1, 1), Tag::shorts(530, {2, 1})});
    EXPECT_TRUE(r.IFD1.isEmpty());
    // Unsorted, the second SHORT 256 replaces 10 with 20. The trailing RATIONAL 256 stores
    // nothing, so it does not clear 20.
    r = readIfd1(GetParam(), {Tag::shorts(256, {10}), Tag::shorts(256, {20}), Tag::rational(256, 1, 1)}, false);
    EXPECT_EQ(r.IFD1.intValue("ImageWidth"), 20) << "a later entry that stores nothing keeps the value";
}

// A thumbnail directory that states zero entries is accepted: the read succeeds and IFD1 holds no
// keys.
TEST_P(Ifd1Decoding, EmptyThumbnailDirectory)
{
    JpegSpec s;
    s.order = GetParam();
    s.ifd0 = {Tag::shorts(274, {1})};
    // A link to a directory stating 0 entries: the two zero bytes after IFD0's link.
    s.ifd1Link = 8 + 2 + 12 + 4 - 2;
    exifGPS r = readExif(makeJpeg(s) + QByteArray(16, '\0'));
    EXPECT_TRUE(r.ret);
    EXPECT_TRUE(r.IFD1.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(BothOrders, Ifd1Decoding, ::testing::Values(Order::II, Order::MM),
                         [](const auto& info) { return orderName(info.param); });
