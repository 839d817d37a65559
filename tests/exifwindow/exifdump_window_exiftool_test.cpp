// What the Exif window shows, through `exifdump --window`, against exiftool
// on camera-like files of several makers: exposure, aperture, ISO, focal
// length, flash, dates, dimensions, resolution and GPS position. Skipped
// without exiftool.
#include "exif/exiftexts.h"
#include "support/jpegwriter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

using namespace fixture;

namespace {

// Starts the program and waits up to 120 seconds, then returns only what it wrote to standard
// output. Standard error and the exit status are not read. A run that times out yields whatever
// output had arrived by then.
QByteArray run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(120000);
    return p.readAllStandardOutput();
}

// One synthetic camera. Each pair is a rational's numerator and denominator. `iso` may hold more
// than one short. `flash` is the raw Flash value. `longDimensions` chooses LONG or SHORT as the
// type of the two pixel-dimension tags, so both encodings get read.
struct Camera {
    Order order;
    const char* make;
    const char* model;
    std::pair<qint64, qint64> exposure;
    std::pair<qint64, qint64> fnumber;
    std::pair<qint64, qint64> maxApertureApex;
    QList<qint64> iso;
    std::pair<qint64, qint64> focal;
    qint64 flash;
    bool longDimensions;
    const char* latRef;
    const char* lonRef;
    std::pair<qint64, qint64> altitude;
};

// Five cameras that alternate II and MM byte order and vary each value. Exposures range from
// 10/1600 = 1/160 s to 25/10 = 2.5 s. Two cameras store two ISO values, and one altitude is 0.
const Camera kCameras[] = {
    {Order::II, "Zizuvarore Optics", "ZX-100", {1, 250}, {28, 10}, {297, 100}, {400}, {350, 10}, 16, true,
     "N", "E", {4025, 100}},
    {Order::MM, "Kestrel", "K-7 Mark II", {8, 10}, {80, 10}, {497, 100}, {100, 200}, {500, 10}, 0x49, false,
     "S", "W", {12, 1}},
    {Order::II, "Norrland Camera Works", "NCW 35", {25, 10}, {56, 10}, {4, 1}, {3200}, {1870, 100}, 0x19, true,
     "N", "W", {0, 1}},
    {Order::MM, "Pavona", "P1", {10, 1600}, {11, 1}, {6, 1}, {64}, {24, 1}, 0x41, false, "S", "E",
     {253000, 100}},
    {Order::II, "Tern", "T-30", {1, 3}, {4, 1}, {3, 1}, {800, 800}, {135, 1}, 0x20, true, "N", "E", {1, 1}},
};

// Builds camera n's JPEG spec. Dates, dimensions and GPS position are derived from n, so no two
// files show the same values.
JpegSpec specOf(const Camera& c, int n)
{
    JpegSpec s = JpegSpec::typical(c.order);
    // Overwrites positions 1 and 2 of typical()'s IFD0 in place, so IFD0 keeps its entry count.
    s.ifd0[1] = Tag::ascii(271, c.make);
    s.ifd0[2] = Tag::ascii(272, c.model);
    // For n = 2 the format gives "2024:03:12 02:42:02". Months run 01 to 05 and days 10 to 14 over
    // n = 0 to 4.
    const QByteArray date = QStringLiteral("2024:0%1:1%2 0%3:4%4:0%5").arg(n + 1).arg(n).arg(n).arg(n).arg(n).toLatin1();
    // DateTime as an editing program rewrites it; the shot's date differs.
    s.ifd0.removeIf([](const Tag& t) { return t.tag == 306; });
    // Removing before appending leaves exactly one tag 306. Its fixed value differs from
    // DateTimeOriginal, so a summary that took the wrong date would fail the 撮影日時 check.
    s.ifd0.append(Tag::ascii(306, "2030:01:01 00:00:00"));
    // n = 3 gives 5700 x 3700. Every size fits a SHORT, so the LONG/SHORT choice alone changes the
    // encoding.
    const int w = 6000 - 100 * n, h = 4000 - 100 * n;
    s.exif = {
        Tag::rational(33434, c.exposure.first, c.exposure.second),
        Tag::rational(33437, c.fnumber.first, c.fnumber.second),
        Tag::shorts(34855, c.iso),
        Tag::undefined(36864, "0230"),
        Tag::ascii(36867, date),
        Tag::rational(37381, c.maxApertureApex.first, c.maxApertureApex.second),
        Tag::shorts(37385, {c.flash}),
        Tag::rational(37386, c.focal.first, c.focal.second),
        c.longDimensions ? Tag::longs(40962, {w}) : Tag::shorts(40962, {w}),
        c.longDimensions ? Tag::longs(40963, {h}) : Tag::shorts(40963, {h}),
    };
    // For n = 4 the latitude is 38°48'49.36" and the longitude 140°55'22.68". Minutes stay below
    // 60 for every n used.
    s.gps = {
        Tag::bytesOf(0, {2, 3, 0, 0}),
        Tag::ascii(1, c.latRef),
        Tag::rationals3(2, {10 + 7 * n, 1}, {12 * n, 1}, {1234 * n, 100}),
        Tag::ascii(3, c.lonRef),
        Tag::rationals3(4, {20 + 30 * n, 1}, {59 - n, 1}, {567 * n, 100}),
        Tag::bytesOf(5, {0}),
        Tag::rational(6, c.altitude.first, c.altitude.second),
    };
    return s;
}

using Page = QMap<QString, QString>;   // label without its blank -> value
using Dump = QMap<QString, QMap<QString, Page>>;   // file -> page -> rows

// Splits the `--window` output into file, page and row. "# " lines name the file and "## " lines
// name the page. Any other non-empty line is label TAB value. The label is trimmed, which drops
// its trailing blank. A row without a tab gets an empty value, and rows before any header land
// under empty keys.
Dump parseWindowDump(const QByteArray& out)
{
    Dump dump;
    QString file, page;
    for (const QString& line : QString::fromUtf8(out).split(u'\n')) {
        if (line.startsWith(QStringLiteral("## "))) {
            page = line.mid(3);
        } else if (line.startsWith(QStringLiteral("# "))) {
            file = line.mid(2);
        } else if (!line.isEmpty()) {
            const QStringList cells = line.split(u'\t');
            dump[file][page][cells[0].trimmed()] = cells.value(1);
        }
    }
    return dump;
}

// "北緯35度39分31.2秒" -> 35.6587; southern and western values negative.
double degreesOf(const QString& text)
{
    // Anchored, so a text with anything before or after the seconds fails to match.
    static const QRegularExpression re(QStringLiteral("^(北緯|南緯|東経|西経)(\\d+)度(\\d+)分([\\d.]+)秒$"));
    const auto m = re.match(text);
    // On a mismatch the expectation fails but the function still returns. The empty captures then
    // read as 0.
    EXPECT_TRUE(m.hasMatch()) << text.toStdString();
    const double v = m.captured(2).toDouble() + m.captured(3).toDouble() / 60 + m.captured(4).toDouble() / 3600;
    return (m.captured(1) == QStringLiteral("南緯") || m.captured(1) == QStringLiteral("西経")) ? -v : v;
}

// "1/250" gives 0.004 and "2.5秒" gives 2.5. A text of neither form fails the expectation and still
// returns a number.
double secondsOf(const QString& text)
{
    if (text.startsWith(QStringLiteral("1/")))
        return 1.0 / text.mid(2).toDouble();
    EXPECT_TRUE(text.endsWith(u'秒')) << text.toStdString();
    return text.chopped(1).toDouble();
}

TEST(ExifWindowAgainstExiftool, SummaryAndDetailValuesAgree)
{
    // Skipped, not failed, when exiftool is not on PATH.
    if (QStandardPaths::findExecutable("exiftool").isEmpty())
        GTEST_SKIP() << "exiftool not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QStringList files;
    for (int n = 0; n < int(std::size(kCameras)); ++n) {
        files.append(dir.filePath(QStringLiteral("cam%1.jpg").arg(n)));
        ASSERT_TRUE(writeJpeg(files.last(), specOf(kCameras[n], n)));
    }
    // One exifdump run covers all five files. Its "# " headers carry the paths as passed, which
    // match exiftool's SourceFile.
    const Dump dump = parseWindowDump(
        run(QStringLiteral(KOVARA_BINARY_DIR "/tools/exifdump/exifdump"), QStringList{"--window"} + files));
    // -j gives JSON with one object per file, -n gives raw numbers instead of printed text, and
    // -G1 prefixes each key with its group, as in "IFD0:Make".
    const QJsonArray tool = QJsonDocument::fromJson(run("exiftool", QStringList{"-j", "-n", "-G1"} + files)).array();
    ASSERT_EQ(tool.size(), files.size());

    for (const QJsonValue& v : tool) {
        const QJsonObject t = v.toObject();
        const QString file = t["SourceFile"].toString();
        SCOPED_TRACE(file.toStdString());
        ASSERT_TRUE(dump.contains(file));
        const QMap<QString, Page> pages = dump.value(file);
        const Page sum = pages.value(QStringLiteral("Exif 概要"));
        const Page tiff = pages.value(QStringLiteral("TIFF 詳細"));
        const Page exif = pages.value(QStringLiteral("Exif IFD 詳細"));

        EXPECT_EQ(sum["メーカー"], t["IFD0:Make"].toString());
        EXPECT_EQ(sum["モデル"], t["IFD0:Model"].toString());
        EXPECT_EQ(sum["x 解像度"].toDouble(), t["IFD0:XResolution"].toDouble());
        EXPECT_EQ(exif["DateTimeOriginal"], t["ExifIFD:DateTimeOriginal"].toString());
        EXPECT_EQ(sum["撮影日時"], ExifTexts::dateText(t["ExifIFD:DateTimeOriginal"].toString()));
        EXPECT_EQ(tiff["DateTime"], t["IFD0:ModifyDate"].toString());

        const double seconds = t["ExifIFD:ExposureTime"].toDouble();
        const double shown = secondsOf(sum["露出時間"]);
        // 1/n rounds n; seconds keep one decimal.
        EXPECT_NEAR(shown, seconds, seconds < 0.3 ? seconds * seconds * 0.5 / shown + 1e-9 : 0.05)
            << sum["露出時間"].toStdString();
        // mid(2) drops the value's two leading characters before the number.
        EXPECT_NEAR(sum["Fナンバー"].mid(2).toDouble(), t["ExifIFD:FNumber"].toDouble(), 0.05);
        // exiftool reports this APEX value as an f-number, 2^(APEX/2). For example 297/100 gives
        // 2^1.485 ≈ 2.80, and 6/1 gives 8.
        EXPECT_NEAR(sum["レンズ最小Ｆ値"].mid(2).toDouble(), t["ExifIFD:MaxApertureValue"].toDouble(), 0.005);
        // A lone ISO arrives as a JSON number. Two values come as one space-separated text, and
        // section() keeps the first, so {100, 200} compares as "100".
        const QString iso = t["ExifIFD:ISO"].toVariant().toString().section(u' ', 0, 0);
        EXPECT_EQ(sum["ISO感度"], iso);
        EXPECT_NEAR(sum["レンズ焦点距離"].chopped(3).toDouble(), t["ExifIFD:FocalLength"].toDouble(), 0.005);
        // The mask keeps the low seven bits. Every flash value in kCameras is below 0x80, so the
        // mask changes none of them.
        EXPECT_EQ(sum["フラッシュ"], ExifTexts::flashText(t["ExifIFD:Flash"].toInt() & 0x7F));
        EXPECT_EQ(exif["Flash"].toInt(), t["ExifIFD:Flash"].toInt() & 0x7F);
        EXPECT_EQ(sum["画像サイズ"], QStringLiteral("%1 x %2")
                                          .arg(t["ExifIFD:ExifImageWidth"].toInt())
                                          .arg(t["ExifIFD:ExifImageHeight"].toInt()));
        // 0.5/360000 degree is 0.005 arc second, so the shown seconds must round to the hundredth.
        EXPECT_NEAR(degreesOf(sum["緯度"]), t["Composite:GPSLatitude"].toDouble(), 0.5 / 360000);
        EXPECT_NEAR(degreesOf(sum["経度"]), t["Composite:GPSLongitude"].toDouble(), 0.5 / 360000);
        // chopped(2) drops a two-character unit. The altitude must agree within half a unit.
        EXPECT_NEAR(sum["高度"].chopped(2).toDouble(), t["GPS:GPSAltitude"].toDouble(), 0.5);
    }
}

} // namespace
