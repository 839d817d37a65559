// GPS directory decoding: one table per tag family, both byte orders.
#include "decodetable.h"

#include "exif/numberformat.h"

using namespace decodetable;
using fixture::Order;
using fixture::Tag;

namespace {

// Each parameter is one DecodeCase, and every case is run over the GPS directory in both byte
// orders.
class GpsDecodeTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(GpsDecodeTest, StoresKeysOfTheirKind)
{
    runBothOrders(GetParam(), Dir::Gps);
}

// The expected stored value wherever a rational cannot be rendered, as when its denominator is 0.
const QVariant kUndefined = S(kNonFiniteText.toString());

// Reference letters and texts are stored as strings under names without a GPS prefix. A 2-byte
// field of NULs keeps one NUL character rather than becoming empty. AltitudeRef is stored as a
// number. The four version bytes 2,2,0,0 are stored as the integer 2200.
INSTANTIATE_TEST_SUITE_P(
    References, GpsDecodeTest,
    ::testing::Values(
        DecodeCase{"Letters",
                   {Tag::ascii(1, "N"), Tag::ascii(3, "W"), Tag::ascii(9, "A"), Tag::ascii(10, "3"),
                    Tag::ascii(12, "K"), Tag::ascii(14, "T"), Tag::ascii(16, "M"),
                    Tag::ascii(19, "S"), Tag::ascii(21, "E"), Tag::ascii(23, "T"),
                    Tag::ascii(25, "K")},
                   {{"LatitudeRef", S("N")}, {"LongitudeRef", S("W")}, {"Status", S("A")},
                    {"MeasureMode", S("3")}, {"SpeedRef", S("K")}, {"TrackRef", S("T")},
                    {"ImgDirectionRef", S("M")}, {"DestLatitudeRef", S("S")},
                    {"DestLongitudeRef", S("E")}, {"DestBearingRef", S("T")},
                    {"DestDistanceRef", S("K")}}},
        DecodeCase{"EmptyReferenceKeepsItsNul", {Tag::raw(9, fixture::Ascii, 2, QByteArray(2, '\0'))},
                   {{"Status", S(QString(QChar(u'\0')))}}},
        DecodeCase{"AltitudeReferenceIsANumber", {Tag::bytesOf(5, {1})}, {{"AltitudeRef", D(1)}}},
        DecodeCase{"VersionDigits", {Tag::bytesOf(0, {2, 2, 0, 0})}, {{"VersionID", I(2200)}}},
        DecodeCase{"Texts", {Tag::ascii(8, "5"), Tag::ascii(18, "WGS-84")},
                   {{"Satellites", S("5")}, {"MapDatum", S("WGS-84")}}}));

// Altitude keeps its A/B parts and is rendered in whole metres, negative when AltitudeRef is 1:
// 1234/10 gives "-123 m" and 1235/10 gives "124 m". Other measures show up to four decimals with
// trailing zeros dropped: 123.45678 gives "123.4568" and 90 gives "90". The time stamp rounds
// seconds and carries, so 9:59:59.5 becomes "10:0:0". After a 0/0 entry the next entry is still
// decoded.
INSTANTIATE_TEST_SUITE_P(
    Measures, GpsDecodeTest,
    ::testing::Values(
        DecodeCase{"AltitudeBelowSeaLevel", {Tag::bytesOf(5, {1}), Tag::rational(6, 1234, 10)},
                   {{"AltitudeA", D(1234)}, {"AltitudeB", D(10)}, {"AltitudeRef", D(1)},
                    {"Altitude", S("-123 m")}}},
        DecodeCase{"AltitudeAboveSeaLevel", {Tag::bytesOf(5, {0}), Tag::rational(6, 1235, 10)},
                   {{"Altitude", S("124 m")}}},
        DecodeCase{"AltitudeWithoutReference", {Tag::rational(6, 80, 1)}, {{"Altitude", S("80 m")}}},
        DecodeCase{"Dop", {Tag::rational(11, 25, 10)},
                   {{"DOPA", D(25)}, {"DOPB", D(10)}, {"DOP", S("2.5")}}},
        DecodeCase{"SpeedTrackDirectionBearingDistance",
                   {Tag::rational(13, 123456780, 1000000), Tag::rational(15, 90, 1),
                    Tag::rational(17, 27150, 100), Tag::rational(24, 1, 3),
                    Tag::rational(26, 4294967295LL, 1)},
                   {{"Speed", S("123.4568")}, {"Track", S("90")}, {"ImgDirectionA", D(27150)},
                    {"ImgDirectionB", D(100)}, {"ImgDirection", S("271.5")},
                    {"DestBearing", S("0.3333")}, {"DestDistance", S("4294967295")}}},
        DecodeCase{"ZeroOverZeroThenTheNextEntry", {Tag::rational(11, 0, 0), Tag::rational(13, 5, 1)},
                   {{"DOPA", D(0)}, {"DOPB", D(0)}, {"DOP", kUndefined}, {"Speed", S("5")}}},
        DecodeCase{"TimeStamp", {Tag::rationals3(7, {10, 1}, {5, 1}, {30, 1})},
                   {{"TimeStamp1A", D(10)}, {"TimeStamp2A", D(5)}, {"TimeStamp3B", D(1)},
                    {"TimeStamp", S("10:5:30")}}},
        DecodeCase{"TimeStampRoundingCarries", {Tag::rationals3(7, {9, 1}, {59, 1}, {5950, 100})},
                   {{"TimeStamp3A", D(5950)}, {"TimeStamp", S("10:0:0")}}},
        DecodeCase{"DestinationWithPoints",
                   {Tag::rationals3(20, {35, 1}, {40, 1}, {30, 1}),
                    Tag::rationals3(22, {139, 1}, {45, 1}, {72, 10})},
                   {{"DestLatitude1A", D(35)}, {"DestLatitude3B", D(1)},
                    {"DestLatitude", S("35.40.30")}, {"DestLongitude", S("139.45.7")}}}));

// The worked examples of the position decoders, through the whole reader.
INSTANTIATE_TEST_SUITE_P(
    Positions, GpsDecodeTest,
    ::testing::Values(
        DecodeCase{"NorthAsWritten", {Tag::ascii(1, "N"), Tag::rationals3(2, {35, 1}, {40, 1}, {1234, 100})},
                   {{"Latitude1A", D(35)}, {"Latitude1B", D(1)}, {"Latitude2A", D(40)},
                    {"Latitude2B", D(1)}, {"Latitude3A", D(1234)}, {"Latitude3B", D(100)},
                    {"Latitude", S("北緯35度40分12.34秒")},
                    {"Latitude2", D((40 / 60.0 + 35) + 12.34 / 3600)}}},
        DecodeCase{"SouthFractionalDegrees", {Tag::ascii(1, "S"), Tag::rationals3(2, {1427, 40}, {0, 1}, {0, 1})},
                   {{"Latitude", S("南緯35度40分30秒")}, {"Latitude2", D(-(1427 / 40.0))}}},
        DecodeCase{"FractionalDegreesJustUnderAWholeMinute",
                   {Tag::ascii(1, "N"), Tag::rationals3(2, {3565, 100}, {0, 1}, {0, 1})},
                   {{"Latitude", S("北緯35度39分0秒")}, {"Latitude2", D(35.65)}}},
        DecodeCase{"EastFractionalMinutes",
                   {Tag::ascii(3, "E"), Tag::rationals3(4, {139, 1}, {4512, 100}, {0, 1})},
                   {{"Longitude", S("東経139度45分7.2秒")}, {"Longitude2", D(139 + 45.12 / 60)}}},
        DecodeCase{"West", {Tag::ascii(3, "W"), Tag::rationals3(4, {122, 1}, {25, 1}, {9, 1})},
                   {{"Longitude", S("西経122度25分9秒")},
                    {"Longitude2", D(-((25 / 60.0 + 122) + 9 / 3600.0))}}},
        // Written after its value, the reference still decides the hemisphere.
        DecodeCase{"ReferenceAfterTheValue",
                   {Tag::rationals3(2, {35, 1}, {0, 1}, {0, 1}), Tag::ascii(1, "S")},
                   {{"Latitude", S("南緯35度0分0秒")}, {"Latitude2", D(-35)}}, false},
        DecodeCase{"NoReference", {Tag::rationals3(4, {139, 1}, {0, 1}, {0, 1})},
                   {{"Longitude", S("139度0分0秒")}, {"Longitude2", D(139)}}},
        DecodeCase{"ZeroDenominator", {Tag::ascii(1, "N"), Tag::rationals3(2, {35, 0}, {0, 1}, {0, 1})},
                   {{"Latitude1B", D(0)}, {"Latitude", kUndefined}, {"Latitude2", Absent}}},
        DecodeCase{"SecondEntryWins",
                   {Tag::ascii(1, "N"), Tag::rationals3(2, {10, 1}, {0, 1}, {0, 1}),
                    Tag::rationals3(2, {20, 1}, {0, 1}, {0, 1})},
                   {{"Latitude1A", D(20)}, {"Latitude", S("北緯20度0分0秒")}, {"Latitude2", D(20)}},
                   false}));

// A repeated tag keeps the later value. Entries whose offsets point far past the held bytes store
// zero parts or an empty string, and decoding still carries on to the next entry.
INSTANTIATE_TEST_SUITE_P(
    Walk, GpsDecodeTest,
    ::testing::Values(
        DecodeCase{"LaterOccurrenceWins", {Tag::rational(11, 1, 1), Tag::rational(11, 3, 1)},
                   {{"DOPA", D(3)}, {"DOP", S("3")}}, false},
        DecodeCase{"CoordinatePastTheEnd",
                   {Tag::rationals3(2, {35, 1}, {0, 1}, {0, 1}).withField(0xFFFFFFF0u),
                    Tag::ascii(18, "WGS-84").withField(0xFFFFFF00u).withCount(0xFFFFFFFFu),
                    Tag::rational(11, 2, 1)},
                   {{"Latitude1A", D(0)}, {"Latitude3B", D(0)}, {"Latitude", kUndefined},
                    {"MapDatum", S("")}, {"DOP", S("2")}}}));

// Entries with tags 29 and 30 are counted in IFDg_Max yet store no key, in either order.
TEST(GpsDecode, TagsAboveTwentySixStoreNothing)
{
    const DecodeCase c{"", {Tag::ascii(29, "2024:05:17"), Tag::shorts(30, {1})}, {}};
    for (const auto order : {Order::II, Order::MM}) {
        const exifGPS r = decode(c, Dir::Gps, order);
        EXPECT_TRUE(r.ret);
        EXPECT_EQ(r.IFDg_Max, 2);
        EXPECT_TRUE(r.IFDg.isEmpty());
    }
}

// The APP0 segment moves the TIFF base further into the file. The offsets are relative to that
// base, so the decoded latitude must not change.
TEST(GpsDecode, SameDirectoryBehindAnApp0GivesTheSameValues)
{
    for (const bool app0 : {false, true}) {
        fixture::JpegSpec spec;
        spec.app0 = app0;
        spec.gps = {Tag::ascii(1, "N"), Tag::rationals3(2, {35, 1}, {40, 1}, {1234, 100})};
        exifGPS r;
        r.setSourceBytes(fixture::makeJpeg(spec));
        r.GetExif();
        // The expected text spells out degrees, minutes and the 12.34 seconds from 1234/100.
        EXPECT_EQ(r.IFDg.stringValue("Latitude"), QString::fromUtf8("北緯35度40分12.34秒")) << app0;
    }
}

// With only an Exif directory, the read still succeeds, no GPS entries are counted and no GPS key
// is stored.
TEST(GpsDecode, FileWithoutGpsLeavesItEmpty)
{
    fixture::JpegSpec spec;
    spec.exif = {Tag::shorts(40961, {1})};
    exifGPS r;
    r.setSourceBytes(fixture::makeJpeg(spec));
    r.GetExif();
    EXPECT_TRUE(r.ret);
    EXPECT_EQ(r.IFDg_Max, 0);
    EXPECT_TRUE(r.IFDg.isEmpty());
}

} // namespace
