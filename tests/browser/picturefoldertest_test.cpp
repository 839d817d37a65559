#include "browser/exifthumbnailprobe.h"
#include "browser/picturefoldertest.h"
#include "support/jpegwriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class PictureFolderTestTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(tmp.isValid()); }

    QString folder(const QString& name)
    {
        QDir().mkpath(tmp.filePath(name));
        return tmp.filePath(name);
    }

    void jpeg(const QString& rel, fixture::JpegSpec::Thumb thumb)
    {
        fixture::JpegSpec spec = fixture::JpegSpec::typical();
        spec.thumb = thumb;
        ASSERT_TRUE(fixture::writeJpeg(tmp.filePath(rel), spec));
    }

    void raw(const QString& rel, const QByteArray& bytes)
    {
        QFile f(tmp.filePath(rel));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    PictureFolderTest test(bool noThumb) const
    {
        PictureFolderTest t;
        t.probe = &probe;
        t.isPictureName = [](const QString& n) {
            return n.endsWith(".jpg", Qt::CaseInsensitive) || n.endsWith(".jpeg", Qt::CaseInsensitive);
        };
        t.noThumb = noThumb;
        return t;
    }

    QTemporaryDir tmp;
    ExifThumbnailProbe probe;
};

TEST_F(PictureFolderTestTest, FoldersByWhatTheirPicturesCarry)
{
    using Thumb = fixture::JpegSpec::Thumb;
    folder("jpegThumb");
    jpeg("jpegThumb/a.jpg", Thumb::Jpeg);
    folder("rgbThumb");
    jpeg("rgbThumb/a.JPEG", Thumb::Rgb);
    folder("exifOnly");
    jpeg("exifOnly/a.jpg", Thumb::None);
    folder("noExif");
    raw("noExif/a.jpg", fixture::encodeJpeg(fixture::testPattern({32, 24})));
    folder("truncated");
    fixture::JpegSpec spec = fixture::JpegSpec::typical();
    raw("truncated/a.jpg", fixture::makeJpeg(spec).left(40));
    folder("wrongType");
    jpeg("wrongType/a.txt", Thumb::Jpeg);
    folder("deeper/sub");
    jpeg("deeper/sub/a.jpg", Thumb::Jpeg);
    folder("empty");

    // A truncated Exif block still counts as Exif data, as in the grid,
    // which shows the "No Thumbnail" placeholder for it.
    const struct {
        const char* name;
        bool plain;
        bool withNoThumb;
    } cases[] = {
        {"jpegThumb", true, true}, {"rgbThumb", true, true},  {"exifOnly", false, true},
        {"noExif", false, false},  {"truncated", false, true}, {"wrongType", false, false},
        {"deeper", false, false},  {"empty", false, false},   {"missing", false, false},
    };
    for (const auto& c : cases) {
        const QString dir = tmp.filePath(c.name);
        EXPECT_EQ(test(false).holdsPictures(dir), c.plain) << c.name;
        EXPECT_EQ(test(true).holdsPictures(dir), c.withNoThumb) << c.name;
    }
}

TEST_F(PictureFolderTestTest, APictureAfterOthersWithoutExifIsFound)
{
    folder("mixed");
    for (int i = 0; i < 5; ++i)
        raw(QString("mixed/plain%1.jpg").arg(i), "not a jpeg");
    jpeg("mixed/real.jpg", fixture::JpegSpec::Thumb::Jpeg);
    EXPECT_TRUE(test(false).holdsPictures(tmp.filePath("mixed")));
}

TEST_F(PictureFolderTestTest, StopRequestEndsTheWalk)
{
    folder("f");
    jpeg("f/a.jpg", fixture::JpegSpec::Thumb::Jpeg);
    EXPECT_FALSE(test(false).holdsPictures(tmp.filePath("f"), [] { return true; }));
}

} // namespace
