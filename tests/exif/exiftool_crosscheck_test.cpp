// Our Exif and GPS decoding against an independent reader (exiftool), on
// generated files in both byte orders. Skipped where exiftool is missing.
#include "exif/exifgps.h"
#include "support/alltags.h"
#include "support/jpegwriter.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

using fixture::Order;
using fixture::Tag;

namespace {

// exiftool's numeric values (-n) of the file, keyed "Group:Tag".
QJsonObject exiftoolValues(const QString& path)
{
    // The wait is capped at 30 s. A timeout or a nonzero exit gives an empty object, which the
    // test asserts against before comparing.
    QProcess p;
    // -j gives JSON, -n gives raw numbers instead of formatted text, and -G1 prefixes each key
    // with its group, as in "ExifIFD:FNumber".
    p.start(QStringLiteral("exiftool"), {"-j", "-n", "-G1", path});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    // The JSON is an array with one object per file. Only one file is passed, so element 0 is
    // taken.
    return QJsonDocument::fromJson(p.readAllStandardOutput()).array().at(0).toObject();
}

// Divides the stem's "A" numerator by its "B" denominator, giving the plain number exiftool prints
// under -n.
double quotient(const ExifDict& d, const QString& stem)
{
    return d.doubleValue(stem + u'A') / d.doubleValue(stem + u'B');
}

struct Variant {
    const char* name;
    fixture::JpegSpec spec;
};

// For each byte order there are two files: the all-tags spec as it stands, and a copy whose GPS
// entries put the position south and west.
QList<Variant> variants()
{
    QList<Variant> out;
    for (const Order o : {Order::II, Order::MM}) {
        const bool ii = o == Order::II;
        out.append({ii ? "all tags II" : "all tags MM", fixture::allTagsSpec(o)});
        fixture::JpegSpec southWest = fixture::allTagsSpec(o);
        // The latitude is 33.86 degrees held entirely in the degrees rational. The longitude is
        // 151° 12.21', which is 151.2035 degrees. AltitudeRef 1 and altitude 123/10 = 12.3
        // complete the GPS entries.
        southWest.gps = {Tag::ascii(1, "S"), Tag::rationals3(2, {3386, 100}, {0, 1}, {0, 1}),
                         Tag::ascii(3, "W"), Tag::rationals3(4, {151, 1}, {1221, 100}, {0, 1}),
                         Tag::bytesOf(5, {1}), Tag::rational(6, 123, 10)};
        out.append({ii ? "south west II" : "south west MM", southWest});
    }
    return out;
}

} // namespace

TEST(ExiftoolCrossCheck, CaptureAndPositionValuesAgree)
{
    // The test is skipped, not failed, when exiftool is not on the PATH.
    if (QStandardPaths::findExecutable(QStringLiteral("exiftool")).isEmpty())
        GTEST_SKIP() << "exiftool not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const Variant& v : variants()) {
        SCOPED_TRACE(v.name);
        // Spaces in the variant name become underscores to form the file name.
        const QString path = dir.filePath(QString::fromLatin1(v.name).replace(u' ', u'_') + ".jpg");
        ASSERT_TRUE(fixture::writeJpeg(path, v.spec));
        const QJsonObject t = exiftoolValues(path);
        ASSERT_FALSE(t.isEmpty());
        exifGPS r;
        // The reader takes the file path in fitem. GetExif then fills IFDe and IFDg and sets ret.
        r.fitem = path;
        r.GetExif();
        ASSERT_TRUE(r.ret);
        const ExifDict& e = r.IFDe;
        const ExifDict& g = r.IFDg;

        EXPECT_DOUBLE_EQ(quotient(e, "ExposureTime"), t["ExifIFD:ExposureTime"].toDouble());
        EXPECT_DOUBLE_EQ(quotient(e, "FNumber"), t["ExifIFD:FNumber"].toDouble());
        EXPECT_DOUBLE_EQ(quotient(e, "FocalLength"), t["ExifIFD:FocalLength"].toDouble());
        EXPECT_NEAR(quotient(e, "ExposureBiasValue"), t["ExifIFD:ExposureCompensation"].toDouble(), 1e-9);
        EXPECT_EQ(e.intValue("ISOSpeedRatings"), t["ExifIFD:ISO"].toInt());
        // exiftool's Flash value is masked to its low 7 bits before it is compared with the
        // reader's stored value.
        EXPECT_EQ(e.intValue("Flash"), t["ExifIFD:Flash"].toInt() & 0x7F);
        EXPECT_EQ(e.intValue("ExposureProgram"), t["ExifIFD:ExposureProgram"].toInt());
        EXPECT_EQ(e.intValue("MeteringMode"), t["ExifIFD:MeteringMode"].toInt());
        EXPECT_EQ(e.intValue("LightSource"), t["ExifIFD:LightSource"].toInt());
        EXPECT_EQ(e.intValue("ColorSpace"), t["ExifIFD:ColorSpace"].toInt());
        EXPECT_EQ(e.stringValue("DateTimeOriginal"), t["ExifIFD:DateTimeOriginal"].toString());
        EXPECT_EQ(e.doubleValue("PixelXDimension"), t["ExifIFD:ExifImageWidth"].toDouble());
        EXPECT_EQ(e.doubleValue("PixelYDimension"), t["ExifIFD:ExifImageHeight"].toDouble());

        // Latitude2 and Longitude2 are signed decimal degrees. exiftool's composite values under
        // -n are negative for S and W, so both reference letters and the values are checked
        // together, within 1e-6.
        EXPECT_NEAR(g.doubleValue("Latitude2"), t["Composite:GPSLatitude"].toDouble(), 1e-6);
        EXPECT_NEAR(g.doubleValue("Longitude2"), t["Composite:GPSLongitude"].toDouble(), 1e-6);
        EXPECT_DOUBLE_EQ(quotient(g, "Altitude"), t["GPS:GPSAltitude"].toDouble());
        // AltitudeRef is stored as a double, so it is compared as one.
        EXPECT_EQ(g.doubleValue("AltitudeRef"), t["GPS:GPSAltitudeRef"].toDouble());
    }
}
