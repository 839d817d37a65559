// Main-image directory decoding, in both byte orders.
#include "exifreadertest.h"

using namespace fixture;

namespace {

// Writes the tags into IFD0 of a JPEG in byte order o and decodes it with GetExif, expecting
// success. Turning sortTags off lets the duplicate test keep its entries in the listed order.
exifGPS readIfd0(Order o, const QList<Tag>& tags, bool sort = true)
{
    JpegSpec s;
    s.order = o;
    s.ifd0 = tags;
    s.sortTags = sort;
    exifGPS r;
    r.setSourceBytes(makeJpeg(s));
    r.GetExif();
    EXPECT_TRUE(r.ret);
    return r;
}

// Every TEST_P below runs once per byte order, and orderName names each instance.
class Ifd0Decoding : public ExifReaderTest, public ::testing::WithParamInterface<Order> {};

} // namespace

TEST_P(Ifd0Decoding, TypedValues)
{
    // The list covers each tabled IFD0 tag in its usual type. The text lengths send some strings
    // through the inline field and others through an offset.
    const exifGPS r = readIfd0(GetParam(), {
        Tag::shorts(256, {4000}),
        Tag::longs(257, {3000}),
        Tag::shorts(258, {8, 8, 8}),
        Tag::shorts(259, {6}),
        Tag::shorts(262, {2}),
        Tag::ascii(270, "A long description"),
        Tag::ascii(271, "Make"),           // count 5: at the value position
        Tag::ascii(272, "M1"),             // count 3: in the field
        Tag::shorts(274, {6}),
        Tag::shorts(277, {3}),
        Tag::longs(278, {16}),
        Tag::rational(282, 300, 100),
        Tag::rational(283, 72, 1),
        Tag::shorts(284, {1}),
        Tag::shorts(296, {2}),
        Tag::ascii(305, "Soft"),
        Tag::ascii(306, "2024:01:02 03:04:05"),
        Tag::ascii(315, "Art"),
        Tag::longs(513, {1234}),
        Tag::shorts(514, {99}),
        Tag::shorts(531, {1}),
    });
    const ExifDict& d = r.IFD0;
    EXPECT_EQ(d.value("ImageWidth"), QVariant::fromValue<qint64>(4000)) << "SHORT gives an integer";
    EXPECT_EQ(d.value("ImageLength"), QVariant(3000.0)) << "LONG gives a double";
    // Three SHORTs are spread over the numbered keys BitsPerSample1 to BitsPerSample3.
    EXPECT_EQ(d.doubleValue("BitsPerSample1"), 8);
    EXPECT_EQ(d.doubleValue("BitsPerSample3"), 8);
    EXPECT_EQ(d.intValue("Compression"), 6);
    EXPECT_EQ(d.intValue("PhotometricInterpretation"), 2);
    EXPECT_EQ(d.stringValue("ImageDescription"), "A long description");
    EXPECT_EQ(d.stringValue("Make"), "Make");
    EXPECT_EQ(d.stringValue("Model"), "M1");
    EXPECT_EQ(d.value("Orientation"), QVariant::fromValue<qint64>(6));
    EXPECT_EQ(d.intValue("SamplesPerPixel"), 3);
    EXPECT_EQ(d.value("RowsPerStrip"), QVariant(16.0));
    // Each rational yields an A key for its numerator and a B key for its denominator, exactly as
    // written.
    EXPECT_EQ(d.value("XResolutionA"), QVariant(300.0)) << "not reduced";
    EXPECT_EQ(d.value("XResolutionB"), QVariant(100.0));
    EXPECT_EQ(d.doubleValue("YResolutionA"), 72);
    EXPECT_EQ(d.doubleValue("YResolutionB"), 1);
    EXPECT_EQ(d.intValue("PlanarConfiguration"), 1);
    EXPECT_EQ(d.intValue("ResolutionUnit"), 2);
    EXPECT_EQ(d.stringValue("Software"), "Soft");
    EXPECT_EQ(d.stringValue("DateTime"), "2024:01:02 03:04:05");
    EXPECT_EQ(d.stringValue("Artist"), "Art");
    EXPECT_EQ(d.value("JPEGInterchangeFormat"), QVariant(1234.0));
    // The raw field, whatever the type: a SHORT lands in the high half in MM.
    EXPECT_EQ(d.doubleValue("JPEGInterchangeFormatLength"), GetParam() == Order::II ? 99.0 : 99.0 * 65536);
    EXPECT_EQ(d.intValue("YCbCrPositioning"), 1);
    // A key that no IFD0 tag produces is absent.
    EXPECT_TRUE(d.hasKey("fnumbera") == false);
    EXPECT_EQ(d.intValue("orientation"), 6) << "keys without regard to case";
}

// These tags are recognised without decoding their values: each key exists and holds the integer
// 0, whatever its type or count.
TEST_P(Ifd0Decoding, PresentTagsStoreZero)
{
    const exifGPS r = readIfd0(GetParam(), {
        Tag::longs(273, {100, 200}), Tag::longs(279, {5, 6}), Tag::shorts(301, {1, 2, 3}),
        Tag::rational(318, 1, 2), Tag::rational(319, 3, 4), Tag::rational(529, 5, 6),
        Tag::shorts(530, {2, 1}), Tag::rational(532, 7, 8), Tag::ascii(33432, "(c) Someone"),
    });
    for (const char* key : {"StripOffsets", "StripByteCounts", "TransferFunction", "WhitePoint",
                            "PrimaryChromaticities", "YCbCrCoefficients", "YCbCrSubSampling",
                            "ReferenceBlackWhite", "Copyright"}) {
        EXPECT_TRUE(r.IFD0.hasKey(key)) << key;
        EXPECT_EQ(r.IFD0.value(key), QVariant::fromValue<qint64>(0)) << key;
    }
}

// SLONG ImageWidth adds no key. The LONG Compression is read as the first SHORT of the field,
// which is 6 in II and the zero high half in MM. The Exif pointer and the unknown tag add nothing.
TEST_P(Ifd0Decoding, TypeTestsAndUntestedRows)
{
    const Order o = GetParam();
    const exifGPS r = readIfd0(o, {
        Tag::longs(256, {4000}).withType(SLong),   // SLONG: no ImageWidth
        Tag::longs(259, {6}),                       // Compression as LONG: first SHORT of the field
        Tag::longs(34665, {0x10}).withField(0),     // pointers add no key
        Tag::shorts(40000, {1}),                    // not in the table
    });
    EXPECT_FALSE(r.IFD0.hasKey("ImageWidth"));
    EXPECT_EQ(r.IFD0.intValue("Compression"), o == Order::II ? 6 : 0);
    // That leaves Compression as the only key.
    EXPECT_EQ(r.IFD0.count(), 1);
}

// Unsorted, the two Orientation entries are decoded in their listed order, so 8 overwrites 3.
TEST_P(Ifd0Decoding, LaterDuplicateWins)
{
    const exifGPS r = readIfd0(GetParam(), {Tag::shorts(274, {3}), Tag::shorts(274, {8})}, false);
    EXPECT_EQ(r.IFD0.intValue("Orientation"), 8);
}

// The count decides how many numbered keys appear: two SHORTs give keys 1 and 2 only, and one
// SHORT gives key 1 only.
TEST_P(Ifd0Decoding, ShortBitsPerSampleStayInTheField)
{
    exifGPS r = readIfd0(GetParam(), {Tag::shorts(258, {8, 16})});
    EXPECT_EQ(r.IFD0.doubleValue("BitsPerSample1"), 8);
    EXPECT_EQ(r.IFD0.doubleValue("BitsPerSample2"), 16);
    EXPECT_FALSE(r.IFD0.hasKey("BitsPerSample3"));
    r = readIfd0(GetParam(), {Tag::shorts(258, {12})});
    EXPECT_EQ(r.IFD0.doubleValue("BitsPerSample1"), 12);
}

// Tags outside the table store no placeholder, so IFD0 ends up with no keys.
TEST_P(Ifd0Decoding, OnlyUnknownTagsLeaveItEmpty)
{
    const exifGPS r = readIfd0(GetParam(), {Tag::shorts(41000, {1}), Tag::ascii(50000, "x")});
    EXPECT_TRUE(r.IFD0.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(BothOrders, Ifd0Decoding, ::testing::Values(Order::II, Order::MM),
                         [](const auto& info) { return orderName(info.param); });
