// Exif sub-directory decoding: one table per tag family, both byte orders.
#include "decodetable.h"

using namespace decodetable;
using fixture::Order;
using fixture::Tag;

namespace {

// The parameter is a DecodeCase that names the tags written into the Exif sub-directory and the
// keys expected in IFDe afterwards.
class ExifDecodeTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(ExifDecodeTest, StoresKeysOfTheirKind)
{
    runBothOrders(GetParam(), Dir::Exif);
}

// Rationals split into A and B keys and are kept exactly as written: 28/10 stays 28 and 10, and
// 35/0 stores 35 and 0. Key lookup ignores case, as fnumberb shows. 4294967295 = 2^32 − 1 is
// stored without wrapping. Signed parts reach -2147483648, the smallest 32-bit value. GainControl
// is a SHORT, yet it is exposed as an A and B pair, and no plain GainControl key is stored.
INSTANTIATE_TEST_SUITE_P(
    Rationals, ExifDecodeTest,
    ::testing::Values(
        DecodeCase{"Unreduced", {Tag::rational(33434, 1, 250), Tag::rational(33437, 28, 10),
                                 Tag::rational(41486, 2000, 10)},
                   {{"ExposureTimeA", D(1)}, {"ExposureTimeB", D(250)}, {"FNumberA", D(28)},
                    {"fnumberb", D(10)}, {"FocalPlaneXResolutionA", D(2000)},
                    {"FocalPlaneXResolutionB", D(10)}}},
        DecodeCase{"ZeroDenominatorsStoredAsRead",
                   {Tag::rational(37386, 35, 0), Tag::rational(41988, 0, 0)},
                   {{"FocalLengthA", D(35)}, {"FocalLengthB", D(0)}, {"DigitalZoomRatioA", D(0)},
                    {"DigitalZoomRatioB", D(0)}}},
        DecodeCase{"Unsigned32Bit", {Tag::rational(37382, 4294967295LL, 1)},
                   {{"SubjectDistanceA", D(4294967295.0)}, {"SubjectDistanceB", D(1)}}},
        DecodeCase{"AllRationalTags",
                   {Tag::rational(37122, 4, 1), Tag::rational(37378, 297, 100),
                    Tag::rational(37381, 3, 1), Tag::rational(41483, 5, 2),
                    Tag::rational(41487, 3000, 10), Tag::rational(41493, 200, 1)},
                   {{"CompressedBitsPerPixelA", D(4)}, {"ApertureValueB", D(100)},
                    {"MaxApertureValueA", D(3)}, {"FlashEnergyB", D(2)},
                    {"FocalPlaneYResolutionA", D(3000)}, {"ExposureIndexA", D(200)}}},
        // Signed parts are full 32-bit two's complement.
        DecodeCase{"Signed", {Tag::srational(37380, -2, 3), Tag::srational(37377, 8388608, 1),
                              Tag::srational(37379, -2147483648LL, 2147483647LL)},
                   {{"ExposureBiasValueA", D(-2)}, {"ExposureBiasValueB", D(3)},
                    {"ShutterSpeedValueA", D(8388608)}, {"BrightnessValueA", D(-2147483648.0)},
                    {"BrightnessValueB", D(2147483647.0)}}},
        // A SHORT in the value field, shown as a pair by its readers.
        DecodeCase{"GainControlIsAShort", {Tag::shorts(41991, {2})},
                   {{"GainControlA", D(2)}, {"GainControlB", D(1)}, {"GainControl", Absent}}}));

// SHORT codes are stored as written, 65535 included. Flash keeps bits 0 to 6: 0x59 = 89 survives
// whole, while 0x80 = 128 has only bit 7 set and becomes 0. FileSource and SceneType take the
// first byte of their UNDEFINED value. ComponentsConfiguration turns its four bytes into decimal
// digits, so 01 02 03 00 gives 1230 and 04 05 06 00 gives 4560. The interoperability pointer
// stores its field value, 1234.
INSTANTIATE_TEST_SUITE_P(
    Codes, ExifDecodeTest,
    ::testing::Values(
        DecodeCase{"Shorts",
                   {Tag::shorts(34850, {2}), Tag::shorts(37383, {5}), Tag::shorts(37384, {255}),
                    Tag::shorts(40961, {65535}), Tag::shorts(41488, {3}), Tag::shorts(41495, {2}),
                    Tag::shorts(41985, {1}), Tag::shorts(41986, {2}), Tag::shorts(41987, {1}),
                    Tag::shorts(41989, {52}), Tag::shorts(41990, {3}), Tag::shorts(41992, {1}),
                    Tag::shorts(41993, {2}), Tag::shorts(41994, {0}), Tag::shorts(41996, {3})},
                   {{"ExposureProgram", I(2)}, {"MeteringMode", I(5)}, {"LightSource", I(255)},
                    {"ColorSpace", I(65535)}, {"FocalPlaneResolutionUnit", I(3)},
                    {"SensingMethod", I(2)}, {"CustomRendered", I(1)}, {"ExposureMode", I(2)},
                    {"WhiteBalance", I(1)}, {"FocalLengthIn35mmFilm", I(52)},
                    {"SceneCaptureType", I(3)}, {"Contrast", I(1)}, {"Saturation", I(2)},
                    {"Sharpness", I(0)}, {"SubjectDistanceRange", I(3)}}},
        DecodeCase{"FlashKeepsBitsZeroToSix", {Tag::shorts(37385, {0x59})}, {{"Flash", I(89)}}},
        DecodeCase{"FlashBitSevenDropped", {Tag::shorts(37385, {0x80})}, {{"Flash", I(0)}}},
        DecodeCase{"FirstByte", {Tag::undefined(41728, "\x03"), Tag::undefined(41729, "\x01")},
                   {{"FileSource", I(3)}, {"SceneType", I(1)}}},
        DecodeCase{"Versions",
                   {Tag::undefined(36864, "0221"), Tag::undefined(40960, "0100"),
                    Tag::undefined(37121, QByteArray("\x01\x02\x03\x00", 4))},
                   {{"ExifVersion", S("0221")}, {"FlashPixVersion", S("0100")},
                    {"ComponentsConfiguration", I(1230)}}},
        DecodeCase{"ComponentsOtherDigits",
                   {Tag::undefined(37121, QByteArray("\x04\x05\x06\x00", 4))},
                   {{"ComponentsConfiguration", I(4560)}}},
        DecodeCase{"InteroperabilityPointerIsTheField", {Tag::longs(40965, {1234})},
                   {{"InteroperabiliyIFDPointer", D(1234)}}}));

// One ISO SHORT fills ISOSpeedRatings. Two or more fill ISOSpeedRatingsM with the first value,
// whether they sit inline (two SHORTs, 4 bytes) or at an offset (three, 6 bytes). PixelXDimension
// accepts SHORT and PixelYDimension accepts LONG, but SLONG stores nothing. The SubjectArea count
// picks the keys: 2 gives X and Y, 3 adds D, and 4 adds W and H. Counts 1 and 5 store no
// SubjectArea keys.
INSTANTIATE_TEST_SUITE_P(
    Counted, ExifDecodeTest,
    ::testing::Values(
        DecodeCase{"IsoSingle", {Tag::shorts(34855, {400})},
                   {{"ISOSpeedRatings", I(400)}, {"ISOSpeedRatingsM", Absent}}},
        DecodeCase{"IsoTwoInline", {Tag::shorts(34855, {100, 200})},
                   {{"ISOSpeedRatingsM", I(100)}, {"ISOSpeedRatings", Absent}}},
        DecodeCase{"IsoThreeAtOffset", {Tag::shorts(34855, {160, 200, 400})},
                   {{"ISOSpeedRatingsM", I(160)}, {"ISOSpeedRatings", Absent}}},
        DecodeCase{"PixelShort", {Tag::shorts(40962, {3000})}, {{"PixelXDimension", I(3000)}}},
        DecodeCase{"PixelLong", {Tag::longs(40963, {4000})}, {{"PixelYDimension", D(4000)}}},
        DecodeCase{"PixelOtherType", {Tag::longs(40962, {4000}).withType(fixture::SLong)},
                   {{"PixelXDimension", Absent}}},
        DecodeCase{"SubjectAreaPoint", {Tag::shorts(37396, {1000, 750})},
                   {{"SubjectAreaX", I(1000)}, {"SubjectAreaY", I(750)}, {"SubjectAreaD", Absent}}},
        DecodeCase{"SubjectAreaCircle", {Tag::shorts(37396, {1000, 750, 120})},
                   {{"SubjectAreaX", D(1000)}, {"SubjectAreaY", D(750)}, {"SubjectAreaD", D(120)},
                    {"SubjectAreaW", Absent}}},
        DecodeCase{"SubjectAreaRectangle", {Tag::shorts(37396, {1000, 750, 300, 200})},
                   {{"SubjectAreaX", D(1000)}, {"SubjectAreaY", D(750)}, {"SubjectAreaW", D(300)},
                    {"SubjectAreaH", D(200)}, {"SubjectAreaD", Absent}}},
        DecodeCase{"SubjectAreaOtherCounts", {Tag::shorts(37396, {1}), Tag::shorts(37396, {1, 2, 3, 4, 5})},
                   {{"SubjectAreaX", Absent}}},
        DecodeCase{"SubjectLocation", {Tag::shorts(41492, {1024, 768})},
                   {{"SubjectLocationX", I(1024)}, {"SubjectLocationY", I(768)}}}));

// Text is kept whether it fits the field ("42", "7" or empty) or lies at an offset. UserComment
// starts with an 8-byte code, so 21 bytes are the 8-byte ASCII code followed by 13 characters of
// text. An unrecognised code such as FOO gives an empty string. OECF, MakerNote,
// SpatialFrequencyResponse and CFAPattern record only their presence, with 0.
// DeviceSettingDescription adds no key.
INSTANTIATE_TEST_SUITE_P(
    TextsAndBlocks, ExifDecodeTest,
    ::testing::Values(
        DecodeCase{"Dates", {Tag::ascii(36867, "2024:05:17 18:42:07"), Tag::ascii(36868, "2024:05:17 18:42:08")},
                   {{"DateTimeOriginal", S("2024:05:17 18:42:07")},
                    {"DateTimeDigitized", S("2024:05:17 18:42:08")}}},
        DecodeCase{"ShortTextsInline",
                   {Tag::ascii(37520, "42"), Tag::ascii(37521, "7"), Tag::ascii(37522, "")},
                   {{"SubSecTime", S("42")}, {"SubSecTimeOriginal", S("7")},
                    {"SubSecTimeDigitized", S("")}}},
        DecodeCase{"LongerTexts",
                   {Tag::ascii(34852, "spectral"), Tag::ascii(40964, "SND00001.WAV")},
                   {{"SpectralSensitivity", S("spectral")}, {"RelatedSoundFile", S("SND00001.WAV")}}},
        DecodeCase{"CommentAscii", {Tag::undefined(37510, QByteArray("ASCII\0\0\0Evening light", 21))},
                   {{"UserComment", S("Evening light")}}},
        DecodeCase{"CommentUnknownCode", {Tag::undefined(37510, QByteArray("FOO\0\0\0\0\0text", 12))},
                   {{"UserComment", S("")}}},
        DecodeCase{"PresenceOnly",
                   {Tag::undefined(34856, "oecf-data"), Tag::undefined(37500, "maker bytes"),
                    Tag::undefined(41484, "sfr"), Tag::undefined(41730, QByteArray(8, '\x01'))},
                   {{"OECF", I(0)}, {"MakerNote", I(0)}, {"SpatialFrequencyResponse", I(0)},
                    {"CFAPattern", I(0)}}},
        DecodeCase{"DeviceSettingsRecognisedNothingStored",
                   {Tag::undefined(41995, "settings")}, {{"DeviceSettingDescription", Absent}}}));

// An unknown tag is skipped without ending the walk, so the ColorSpace after it is still read.
// With the extra false field, the later ColorSpace 65535 replaces 1. A text with a huge count at
// an offset near 2^31 reads as empty, and ExposureMode after the bad rational is still decoded.
INSTANTIATE_TEST_SUITE_P(
    Walk, ExifDecodeTest,
    ::testing::Values(
        DecodeCase{"UnknownTagStoresNothing", {Tag::ascii(42016, "ID"), Tag::shorts(40961, {1})},
                   {{"ColorSpace", I(1)}}},
        DecodeCase{"LaterOccurrenceWins", {Tag::shorts(40961, {1}), Tag::shorts(40961, {65535})},
                   {{"ColorSpace", I(65535)}}, false},
        // A value far outside the segment reads as zeros; the walk goes on.
        DecodeCase{"PointerPastTheEnd",
                   {Tag::rational(41483, 5, 2).withField(0xFFFFFFF0u), Tag::shorts(41986, {1}),
                    Tag::ascii(40964, "SOUNDFILE.WAV").withField(0x7FFFFFF0u).withCount(0xFFFFFFFFu)},
                   {{"FlashEnergyA", D(0)}, {"FlashEnergyB", D(0)}, {"ExposureMode", I(1)},
                    {"RelatedSoundFile", S("")}}}));

// The first SHORT of a LONG value field is its high half in a big-endian file.
TEST(ExifDecode, ShortTagWrittenAsLongFollowsTheByteOrder)
{
    const DecodeCase c{"", {Tag::longs(40961, {1})}, {}};
    EXPECT_EQ(decode(c, Dir::Exif, Order::II).IFDe.value("ColorSpace"), I(1));
    // In MM, LONG 1 is the bytes 00 00 00 01, so its first SHORT is 0.
    EXPECT_EQ(decode(c, Dir::Exif, Order::MM).IFDe.value("ColorSpace"), I(0));
}

// Tags 42016, 42033 and 1 are not in the Exif table: the read succeeds in both orders and adds no
// key.
TEST(ExifDecode, OnlyTableTagsAddKeys)
{
    const DecodeCase c{"", {Tag::ascii(42016, "ID"), Tag::shorts(42033, {7}), Tag::shorts(1, {1})}, {}};
    for (const auto order : {Order::II, Order::MM}) {
        const exifGPS r = decode(c, Dir::Exif, order);
        EXPECT_TRUE(r.ret);
        EXPECT_TRUE(r.IFDe.isEmpty());
    }
}

// A reader reused for another file keeps nothing of the first.
TEST(ExifDecode, ReusedReaderStartsEmpty)
{
    // The second file has no ExposureTime tag, so a key left over from the first read would still
    // show here.
    exifGPS r;
    fixture::JpegSpec first;
    first.exif = {Tag::shorts(40961, {1}), Tag::rational(33434, 1, 60)};
    r.setSourceBytes(fixture::makeJpeg(first));
    r.GetExif();
    // This confirms that the first read stored the key, so its later absence shows a reset rather
    // than a failed decode.
    ASSERT_TRUE(r.IFDe.hasKey("ExposureTimeA"));
    fixture::JpegSpec second;
    second.exif = {Tag::shorts(40961, {2})};
    r.setSourceBytes(fixture::makeJpeg(second));
    r.GetExif();
    EXPECT_FALSE(r.IFDe.hasKey("ExposureTimeA"));
    // ColorSpace reads 2, the value from the second file, not the 1 from the first.
    EXPECT_EQ(r.IFDe.value("ColorSpace"), I(2));
}

} // namespace
