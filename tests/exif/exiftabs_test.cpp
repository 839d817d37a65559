// The four pages of the Exif window as rows: fixed tables whose row k stays
// row k, values only (and bold only) when their keys are present.
#include "exif/exiftabs.h"

#include "exif/exifgps.h"
#include "exif/numberformat.h"
#include "support/exifdictof.h"
#include "support/alltags.h"

#include <gtest/gtest.h>

#include <list>
#include <utility>
#include <vector>

using namespace ExifTabs;
using namespace fixture::dict;
using fixture::Order;
using fixture::Tag;

namespace {

std::string u8(const QString& s) { return s.toStdString(); }

const std::string kUndefined = kNonFiniteText.toString().toStdString();

// One expected cell: the row, its value, and whether it is bold.
struct Cell {
    int row;
    std::string value;
    // Defaults to true, so only cells expected to be plain need to spell out false.
    bool bold = true;
};

// Requires exactly count rows before indexing, since the ASSERT leaves the helper early on a
// mismatch. It then checks the value and weight of each listed row. Rows are indexed from 0 here,
// unlike the 1-based lines of the info-text tests.
void expectCells(const Rows& rows, int count, const std::vector<Cell>& cells, const std::string& what)
{
    ASSERT_EQ(rows.size(), count) << what;
    for (const Cell& c : cells) {
        EXPECT_EQ(u8(rows[c.row].value), c.value) << what << " row " << c.row;
        EXPECT_EQ(rows[c.row].bold, c.bold) << what << " row " << c.row;
    }
}

// An absent tag leaves its row empty and plain, yet its label stays and always ends in a blank,
// which copyLine later keeps before the colon.
void expectAllEmpty(const Rows& rows)
{
    for (const Row& r : rows) {
        EXPECT_TRUE(r.value.isEmpty()) << u8(r.label);
        EXPECT_FALSE(r.bold) << u8(r.label);
        EXPECT_TRUE(r.label.endsWith(u' ')) << u8(r.label);
    }
}

TEST(ExifTabs, EmptyDictionariesKeepEveryLabel)
{
    const ExifDict none;
    // Each page has a fixed row count (22, 30 and 61), so an index names the same tag whether or
    // not it has a value.
    const Rows summary = SelFileExif21(none, none, none);
    ASSERT_EQ(summary.size(), 22);
    expectAllEmpty(summary);
    EXPECT_EQ(u8(summary[0].label), "タイトル ");
    EXPECT_EQ(u8(summary[8].label), "レンズ最小Ｆ値 ");
    EXPECT_EQ(u8(summary[21].label), "高度 ");

    const Rows tiff = SelFileExif22(none);
    ASSERT_EQ(tiff.size(), 30);
    expectAllEmpty(tiff);
    EXPECT_EQ(u8(tiff[0].label), "ImageWidth ");
    EXPECT_EQ(u8(tiff[29].label), "Copyright ");

    const Rows exif = SelFileExif23(none);
    ASSERT_EQ(exif.size(), 61);
    expectAllEmpty(exif);
    EXPECT_EQ(u8(exif[15].label), "InteroperabiliyIFDPointer ");
    EXPECT_EQ(u8(exif[20].label), "ISOSpeedRatingsM ");
    EXPECT_EQ(u8(exif[32].label), "SubjectAreaX ");
    EXPECT_EQ(u8(exif[36].label), "SubjectAreaD ");
    EXPECT_EQ(u8(exif[43].label), "SubjectLocationY ");
    EXPECT_EQ(u8(exif[60].label), "SubjectDistanceRange ");

    // A GPS directory whose entries were all unknown tags.
    const Rows gps = SelFileExif24(none, 3);
    ASSERT_EQ(gps.size(), 27);
    expectAllEmpty(gps);
    EXPECT_EQ(u8(gps[17].label), "ImgDirection ");
    EXPECT_EQ(u8(gps[26].label), "DestDistance ");
}

TEST(ExifTabs, NoGpsDirectoryGivesTheNotice)
{
    // With a count of 0 the notice replaces the table even though the dictionary holds a GPS key,
    // so the count, not the dictionary, decides.
    const Rows gps = SelFileExif24(dictOf({{"LatitudeRef", S("N")}}), 0);
    ASSERT_EQ(gps.size(), 2);
    EXPECT_TRUE(gps[0].label.isEmpty());
    EXPECT_TRUE(gps[0].value.isEmpty());
    EXPECT_EQ(u8(gps[1].label), "GPSデータは");
    EXPECT_EQ(u8(gps[1].value), "含まれていません。");
    EXPECT_FALSE(gps[1].bold);
}

// One summary case: entries for the IFD0, Exif and GPS dictionaries, and the single cell to check.
struct SummaryCase {
    Entries ifd0, ifde, ifdg;
    Cell cell;
};

TEST(ExifTabs, SummaryRows)
{
    // Unlike the info text, the summary shows resolution without a unit (7200/100 as 72) and
    // apertures with a capital F. Bias 0/3 keeps two decimals as 0.00. An APEX value of 50/10
    // gives 2^2.5, about 5.657, shown as F 5.66. Compressed bits 9/2 = 4.5 drops to 4. Cases that
    // check another row show that a key fills only its own row.
    const SummaryCase cases[] = {
        {{{"ImageDescription", S("  dusk  ")}}, {}, {}, {0, "  dusk  "}},
        {{{"Make", S("")}}, {}, {}, {1, ""}},   // present but empty: bold
        {{{"Make", S("Maker")}}, {}, {}, {2, "", false}},
        {{{"DateTime", S("2019:05:04 10:20:30")}}, {}, {}, {4, "2019/05/04 10:20:30"}},
        {{{"DateTime", S("2019:05:04 10:20:30")}}, {{"DateTimeOriginal", S("2019:05:03 08:00:00")}}, {},
         {4, "2019/05/03 08:00:00"}},
        {{{"XResolutionA", D(7200)}, {"XResolutionB", D(100)}}, {}, {}, {5, "72"}},
        {{{"XResolutionA", D(72)}}, {}, {}, {5, "", false}},
        {{{"XResolutionA", D(72)}, {"XResolutionB", D(0)}}, {}, {}, {5, kUndefined}},
        {{{"YResolutionA", D(300)}, {"YResolutionB", D(1)}}, {}, {}, {6, "300"}},
        {{}, {{"FNumberA", D(28)}, {"FNumberB", D(10)}}, {}, {7, "F 2.8"}},
        {{}, {{"FNumberA", D(8)}, {"FNumberB", D(1)}}, {}, {7, "F 8.0"}},
        {{}, {{"FNumberA", D(8)}, {"FNumberB", D(0)}}, {}, {7, kUndefined}},
        {{}, {{"MaxApertureValueA", D(297)}, {"MaxApertureValueB", D(100)}}, {}, {8, "F 2.8"}},
        {{}, {{"MaxApertureValueA", D(50)}, {"MaxApertureValueB", D(10)}}, {}, {8, "F 5.66"}},
        {{}, {{"ExposureTimeA", D(10)}, {"ExposureTimeB", D(1600)}}, {}, {9, "1/160"}},
        {{}, {{"ExposureTimeA", D(8)}, {"ExposureTimeB", D(10)}}, {}, {9, "0.8秒"}},
        {{}, {{"ExposureTimeA", D(0)}, {"ExposureTimeB", D(1)}}, {}, {9, kUndefined}},
        {{}, {{"ExposureBiasValueA", D(-4)}, {"ExposureBiasValueB", D(3)}}, {}, {10, "-1.33"}},
        {{}, {{"ExposureBiasValueA", D(0)}, {"ExposureBiasValueB", D(3)}}, {}, {10, "0.00"}},
        {{}, {{"ExposureProgram", I(9)}}, {}, {11, "不明"}},
        {{}, {{"Flash", I(73)}}, {}, {12, "強制発光, 赤目"}},
        {{}, {{"PixelXDimension", I(640)}, {"PixelYDimension", D(480)}}, {}, {13, "640 x 480"}},
        {{}, {{"PixelXDimension", I(640)}}, {}, {13, "", false}},
        {{}, {{"CompressedBitsPerPixelA", D(3)}, {"CompressedBitsPerPixelB", D(4)}}, {}, {14, "0"}},
        {{}, {{"CompressedBitsPerPixelA", D(9)}, {"CompressedBitsPerPixelB", D(2)}}, {}, {14, "4"}},
        {{}, {{"FocalLengthA", D(187)}, {"FocalLengthB", D(10)}}, {}, {15, "18.7 mm"}},
        {{}, {{"FocalLengthA", D(187)}}, {}, {15, "", false}},
        {{}, {{"MeteringMode", I(2)}}, {}, {16, "中央重点"}},
        {{}, {{"MeteringMode", I(255)}}, {}, {16, "その他"}},
        {{}, {{"LightSource", I(2)}}, {}, {17, "蛍光灯_"}},
        {{}, {{"LightSource", I(24)}}, {}, {17, ""}},   // unlisted: empty but bold
        {{}, {{"ISOSpeedRatings", I(100)}}, {}, {18, "100"}},
        {{}, {{"ISOSpeedRatingsM", I(200)}}, {}, {18, "200"}},
        {{}, {}, {{"Latitude", S("北緯35度39分31.2秒")}}, {19, "北緯35度39分31.2秒"}},
        {{}, {}, {{"Longitude", S("東経139度44分28.8秒")}}, {20, "東経139度44分28.8秒"}},
        {{}, {}, {{"Altitude", S("40 m")}}, {21, "40 m"}},
    };
    // Each case builds three fresh dictionaries, so no entries carry over between cases.
    for (const SummaryCase& c : cases) {
        const Rows rows = SelFileExif21(dictOf(c.ifd0), dictOf(c.ifde), dictOf(c.ifdg));
        expectCells(rows, 22, {c.cell}, "summary");
    }
}

struct DictCase {
    Entries entries;
    Cell cell;
};

TEST(ExifTabs, TiffRows)
{
    // The TIFF page shows stored values raw: rationals as A/B without dividing, so 72/0 prints
    // instead of the non-finite text, and "**" marks tags whose value is not shown. A per-sample
    // BitsPerSample key leaves row 2 plain.
    const DictCase cases[] = {
        {{{"ImageWidth", I(640)}}, {0, "640"}},
        {{{"ImageWidth", D(4000)}}, {0, "4000"}},
        {{{"Compression", I(6)}}, {3, "6"}},
        {{{"PhotometricInterpretation", I(2)}}, {4, "2"}},
        {{{"Orientation", I(6)}}, {5, "6"}},
        {{{"YCbCrSubSampling", I(0)}}, {8, "**"}},
        {{{"YCbCrPositioning", I(1)}}, {9, "1"}},
        {{{"XResolutionA", D(7200)}, {"XResolutionB", D(100)}}, {10, "7200/100"}},
        {{{"XResolutionA", D(72)}, {"XResolutionB", D(0)}}, {10, "72/0"}},
        {{{"XResolutionA", D(72)}}, {10, "", false}},
        {{{"YResolutionA", D(300)}, {"YResolutionB", D(1)}}, {11, "300/1"}},
        {{{"ResolutionUnit", I(2)}}, {12, "2"}},
        {{{"StripOffsets", I(0)}}, {13, "**"}},
        {{{"RowsPerStrip", D(120)}}, {14, "120"}},
        {{{"JPEGInterchangeFormatLength", D(5120)}}, {17, "5120"}},
        {{{"WhitePoint", I(0)}}, {19, "**"}},
        {{{"DateTime", S("2019:05:04 10:20:30")}}, {23, "2019:05:04 10:20:30"}},
        {{{"ImageDescription", S("   ")}}, {24, "   "}},
        {{{"Software", S("")}}, {27, ""}},
        {{{"Artist", S("Ann")}}, {28, "Ann"}},
        {{{"Copyright", I(0)}}, {29, "**"}},
        {{{"BitsPerSample1", D(8)}}, {2, "", false}},
    };
    for (const DictCase& c : cases)
        expectCells(SelFileExif22(dictOf(c.entries)), 30, {c.cell}, "tiff");
}

TEST(ExifTabs, ExifRows)
{
    // A rational is bold only when both halves exist. ISOSpeedRatingsM sets row 20 to "**" whether
    // or not ISOSpeedRatings is present. The parts of SubjectArea and SubjectLocation each fill a
    // row of their own, for example Y at row 33, W at 34 and D at 36.
    const DictCase cases[] = {
        {{{"ExifVersion", S("0231")}}, {0, "0231"}},
        {{{"ComponentsConfiguration", I(1230)}}, {3, "1230"}},
        {{{"CompressedBitsPerPixelA", D(7)}, {"CompressedBitsPerPixelB", D(2)}}, {4, "7/2"}},
        {{{"PixelXDimension", D(4000)}}, {5, "4000"}},
        {{{"MakerNote", I(0)}}, {7, "**"}},
        {{{"InteroperabiliyIFDPointer", D(1234)}}, {15, "1234"}},
        {{{"ExposureTimeA", D(1)}, {"ExposureTimeB", D(250)}}, {16, "1/250"}},
        {{{"FNumberA", D(28)}}, {17, "", false}},
        {{{"FNumberB", D(10)}}, {17, "", false}},
        {{{"ISOSpeedRatings", I(400)}}, {20, "400"}},
        {{{"ISOSpeedRatingsM", I(100)}}, {20, "**"}},
        {{{"ISOSpeedRatingsM", I(100)}, {"ISOSpeedRatings", I(400)}}, {20, "**"}},
        {{{"OECF", I(0)}}, {21, "**"}},
        {{{"ExposureBiasValueA", D(-2)}, {"ExposureBiasValueB", D(3)}}, {25, "-2/3"}},
        {{{"SubjectDistanceA", D(5)}, {"SubjectDistanceB", D(0)}}, {27, "5/0"}},
        {{{"Flash", I(16)}}, {30, "16"}},
        {{{"SubjectAreaX", I(1024)}, {"SubjectAreaY", I(768)}}, {33, "768"}},
        {{{"SubjectAreaW", D(400)}}, {34, "400"}},
        {{{"SubjectAreaD", D(300)}}, {36, "300"}},
        {{{"SpatialFrequencyResponse", I(0)}}, {38, "**"}},
        {{{"SubjectLocationX", I(640)}, {"SubjectLocationY", I(480)}}, {42, "640"}},
        {{{"SubjectLocationY", I(480)}}, {43, "480"}},
        {{{"CFAPattern", I(0)}}, {48, "**"}},
        {{{"GainControlA", D(1)}, {"GainControlB", D(1)}}, {55, "1/1"}},
        {{{"Contrast", I(0)}}, {56, "0"}},
        {{{"SubjectDistanceRange", I(3)}}, {60, "3"}},
    };
    for (const DictCase& c : cases)
        expectCells(SelFileExif23(dictOf(c.entries)), 61, {c.cell}, "exif");
}

// Builds the six keys of a three-part GPS value, stem plus 1A to 3B, with denominators 1, 1 and
// 100. triple("Latitude", 35, 39, 3120) yields Latitude1A=35 and Latitude1B=1, and so on up to
// Latitude3B=100. The GPS page shows that value as 35/1, 39/1, 3120/100.
Entries triple(const char* stem, double a, double b, double c)
{
    const std::string s = stem;
    // Entries holds only key pointers, so the texts must outlive the returned list. A std::list
    // never moves its elements on push_back, so earlier c_str pointers stay valid. Keys from every
    // call pile up for the rest of the run.
    static std::list<std::string> keys;   // keeps the key texts alive
    Entries out;
    const std::pair<const char*, double> parts[] = {{"1A", a}, {"1B", 1}, {"2A", b}, {"2B", 1}, {"3A", c}, {"3B", 100}};
    for (const auto& [suffix, v] : parts) {
        keys.push_back(s + suffix);
        out.push_back({keys.back().c_str(), D(v)});
    }
    return out;
}

// Appends b to a copy of a, so a formatted text and its parts can form one case.
Entries plus(Entries a, const Entries& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(ExifTabs, GpsRows)
{
    // GPS rows show the raw parts, not the formatted text. Altitude at row 6 shows 4025/100 from
    // AltitudeA and AltitudeB, and a formatted Latitude alone leaves row 2 empty and plain. Zero
    // denominators print as stored, as in 150/0.
    const DictCase cases[] = {
        {{{"VersionID", I(2200)}}, {0, "2200"}},
        {{{"LatitudeRef", S("N")}}, {1, "N"}},
        {plus({{"Latitude", S("北緯35度")}}, triple("Latitude", 35, 39, 3120)), {2, "35/1, 39/1, 3120/100"}},
        {plus({{"Longitude", S("東経139度")}}, triple("Longitude", 139, 44, 2880)),
         {4, "139/1, 44/1, 2880/100"}},
        // The formatted text alone, without its parts, shows nothing.
        {{{"Latitude", S("北緯35度")}}, {2, "", false}},
        {{{"AltitudeRef", D(1)}}, {5, "1"}},
        {{{"Altitude", S("40 m")}, {"AltitudeA", D(4025)}, {"AltitudeB", D(100)}}, {6, "4025/100"}},
        {plus({{"TimeStamp", S("9:42:7")}}, triple("TimeStamp", 9, 42, 700)), {7, "9/1, 42/1, 700/100"}},
        {{{"Satellites", S("07")}}, {8, "07"}},
        {{{"DOP", S("1.2")}, {"DOPA", D(12)}, {"DOPB", D(10)}}, {11, "12/10"}},
        {{{"Speed", S("0")}, {"SpeedA", D(0)}, {"SpeedB", D(1)}}, {13, "0/1"}},
        {{{"ImgDirectionA", D(27150)}, {"ImgDirectionB", D(100)}}, {17, "27150/100"}},
        {{{"ImgDirectionA", D(27150)}}, {17, "", false}},
        {{{"MapDatum", S("WGS-84")}}, {18, "WGS-84"}},
        {{{"DestBearingA", D(9000)}, {"DestBearingB", D(100)}}, {24, "9000/100"}},
        {{{"DestDistanceA", D(150)}, {"DestDistanceB", D(0)}}, {26, "150/0"}},
    };
    for (const DictCase& c : cases)
        expectCells(SelFileExif24(dictOf(c.entries), 5), 27, {c.cell}, "gps");
}

// What a cell shows and copies: line breaks and tabs as one blank, nothing
// invisible.
TEST(ExifTabs, CellTextDropsWhatCannotBeSeen)
{
    // fromUtf16 with an explicit length keeps the embedded NUL, where the text would otherwise
    // end. A CR LF pair becomes a single blank, so "a\r\nb" gives "a b". A direction override,
    // bell and escape vanish, while outer spaces and CJK text pass unchanged.
    const struct {
        QString in;
        const char* out;
    } cases[] = {
        {QStringLiteral("line one\nline two"), "line one line two"},
        {QStringLiteral("a\r\nb\rc\td"), "a b c d"},
        {QString::fromUtf16(u"nul\u0000end", 7), "nulend"},
        {QString::fromUtf16(u"\u202Etxt.exe\u0007\u001B"), "txt.exe"},
        {QStringLiteral("  kept  "), "  kept  "},
        {QString::fromUtf16(u"北緯35度"), "北緯35度"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(u8(cellText(c.in)), c.out);

    // A stored comment reaches its row cleaned.
    const Rows rows = SelFileExif23(dictOf({{"UserComment", S("first\r\nsecond")}}));
    EXPECT_EQ(u8(rows[8].value), "first second");
    EXPECT_EQ(u8(SelFileExif24(dictOf({{"StatusRef", S("")}, {"Status", QVariant(QString(QChar(0)))}}), 1)[9].value),
              "");
}

TEST(ExifTabs, CopyLine)
{
    // copyLine joins label, colon and value and ends the line with a line feed, and bold plays no
    // part. A default Row gives just ":\n".
    EXPECT_EQ(u8(copyLine({QStringLiteral("Contrast "), QStringLiteral("0"), true})), "Contrast :0\n");
    EXPECT_EQ(u8(copyLine({QStringLiteral("ISO感度 "), QString(), false})), "ISO感度 :\n");
    EXPECT_EQ(u8(copyLine({})), ":\n");
}

std::array<Page, 4> pagesOfFile(const fixture::JpegSpec& spec)
{
    // Parses a JPEG built from spec with GetExif and turns the reader into the four pages. A
    // failed read is only flagged, so its pages are still returned and compared.
    exifGPS reader;
    reader.setSourceBytes(fixture::makeJpeg(spec));
    reader.GetExif();
    EXPECT_TRUE(reader.ret);
    return pagesOf(reader);
}

bool samePages(const std::array<Page, 4>& a, const std::array<Page, 4>& b)
{
    // Pages match only when names, row counts and every label, value and weight agree; the first
    // difference ends the comparison.
    for (size_t p = 0; p < a.size(); ++p) {
        if (a[p].name != b[p].name || a[p].rows.size() != b[p].rows.size())
            return false;
        for (qsizetype r = 0; r < a[p].rows.size(); ++r) {
            const Row& x = a[p].rows[r];
            const Row& y = b[p].rows[r];
            if (x.label != y.label || x.value != y.value || x.bold != y.bold)
                return false;
        }
    }
    return true;
}

// A file with every tag the decoders know, read in both byte orders.
TEST(ExifTabs, EveryTagFileInBothByteOrders)
{
    // The same tags written little-endian and big-endian must yield identical pages, so a
    // byte-order slip in any decoder shows up here.
    const auto ii = pagesOfFile(fixture::allTagsSpec(Order::II));
    const auto mm = pagesOfFile(fixture::allTagsSpec(Order::MM));
    EXPECT_TRUE(samePages(ii, mm));

    expectCells(ii[0].rows, 22, {
        {4, "2024/05/17 18:42:07"}, {5, "300"}, {7, "F 2.8"}, {8, "F 2.83"}, {9, "1/250"},
        {10, "-0.67"}, {11, "ノーマルプログラム"}, {12, "強制非発光"}, {13, "4000 x 3000"}, {14, "4"},
        {15, "35 mm"}, {16, "分割測光"}, {17, "昼光"}, {18, "400"}, {19, "北緯35度39分31.2秒"},
        {20, "東経139度44分28.8秒"}, {21, "40 m"},
    }, "summary");
    // Every TIFF row carries its own tag's value but BitsPerSample, which the
    // reader keeps per sample only.
    const char* const tiff[] = {
        "4000", "3000", "", "7", "6", "1", "3", "1", "**", "2", "300/1", "300/1", "2", "**", "16", "**",
        "8", "12", "**", "**", "**", "**", "**", "2024:05:17 18:42:07", "Harbour at dusk",
        "Zizuvarore Optics", "ZX-100", "Firmware 1.02", "Mika Arai", "**",
    };
    // tiff lists the expected value of each row by index; row 2 (BitsPerSample) is the only empty,
    // plain row.
    ASSERT_EQ(ii[1].rows.size(), qsizetype(std::size(tiff)));
    for (qsizetype r = 0; r < ii[1].rows.size(); ++r) {
        EXPECT_EQ(u8(ii[1].rows[r].value), tiff[r]) << u8(ii[1].rows[r].label);
        EXPECT_EQ(ii[1].rows[r].bold, r != 2) << u8(ii[1].rows[r].label);
    }
    // Every Exif row carries a value but the subject area's diameter (the
    // file's area is a rectangle) and the one tag the reader skips.
    ASSERT_EQ(ii[2].rows.size(), 61);
    // Row 36 (SubjectAreaD) and row 59 are the only plain rows on the Exif page.
    for (qsizetype r = 0; r < 61; ++r)
        EXPECT_EQ(ii[2].rows[r].bold, r != 36 && r != 59) << u8(ii[2].rows[r].label);
    expectCells(ii[2].rows, 61, {{8, "Evening light"}, {20, "400"}, {23, "297/100"}, {26, "3/1"}, {37, "5/2"}},
                "exif");
    // The GPS page shows the file's raw parts, such as the timestamp stored as 9/1, 42/1, 7/1.
    // Every GPS row is bold because the file holds every GPS tag.
    expectCells(ii[3].rows, 27, {
        {0, "2300"}, {2, "35/1, 39/1, 3120/100"}, {5, "0"}, {6, "4025/100"}, {7, "9/1, 42/1, 7/1"},
        {8, "07"}, {11, "12/10"}, {17, "27150/100"}, {18, "WGS-84"}, {26, "150/100"},
    }, "gps");
    for (const Row& r : ii[3].rows)
        EXPECT_TRUE(r.bold) << u8(r.label);
}

TEST(ExifTabs, FileWithoutGps)
{
    fixture::JpegSpec spec = fixture::JpegSpec::typical(Order::MM);
    // Clearing the GPS entries makes the three GPS summary rows plain and turns the GPS page into
    // the two-row notice. IFD0 rows such as row 2 keep their values.
    spec.gps.clear();
    const auto pages = pagesOfFile(spec);
    for (const int r : {19, 20, 21})
        EXPECT_FALSE(pages[0].rows[r].bold);
    ASSERT_EQ(pages[3].rows.size(), 2);
    EXPECT_EQ(u8(pages[3].rows[1].value), "含まれていません。");
    EXPECT_EQ(u8(pages[0].rows[2].value), "ZX-100");
}

} // namespace
