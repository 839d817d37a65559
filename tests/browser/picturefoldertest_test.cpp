/*
 * Checks PictureFolderTest::holdsPictures against JPEG files written by the fixture helpers and
 * read by ExifThumbnailProbe. Each folder case is asked twice: once requiring a thumbnail, and
 * once with noThumb, where Exif data without a usable thumbnail also counts. Only .jpg or .jpeg
 * names directly in the folder count, in any letter case. A link is judged by its target's name,
 * and a stop callback can end the walk early.
 */
#include "browser/exifthumbnailprobe.h"
#include "browser/picturefoldertest.h"
#include "support/jpegwriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A camera-like file whose thumbnail's frame header claims 4000 x 4000
// pixels, far beyond what the reader decodes.
QByteArray withHugeThumbnail()
{
    fixture::JpegLayout where;
    QByteArray file = fixture::makeJpeg(fixture::JpegSpec::typical(), &where);
    // Searching from the thumbnail's position makes the first frame header found belong to the
    // thumbnail.
    const qsizetype sof = file.indexOf(QByteArray("\xFF\xC0", 2), where.thumbPos);
    if (where.thumbPos < 0 || sof < 0)
        return {};
    // Marker, length (2), precision (1), then height and width, big-endian.
    const char dims[] = {'\x0F', '\xA0', '\x0F', '\xA0'};
    // Offset 5 skips the two marker bytes, two length bytes and one precision byte, landing on
    // height then width.
    file.replace(sof + 5, 4, QByteArray(dims, 4));
    return file;
}

class PictureFolderTestTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(tmp.isValid()); }

    // Creates the folder with any missing parents and returns its full path.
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

    // Each call builds a fresh test sharing the fixture's probe; only noThumb varies.
    PictureFolderTest test(bool noThumb) const
    {
        PictureFolderTest t;
        t.probe = probe;
        t.isPictureName = [](const QString& n) {
            return n.endsWith(".jpg", Qt::CaseInsensitive) || n.endsWith(".jpeg", Qt::CaseInsensitive);
        };
        t.noThumb = noThumb;
        return t;
    }

    QTemporaryDir tmp;
    std::shared_ptr<const ThumbnailProbe> probe = std::make_shared<ExifThumbnailProbe>();
};

TEST_F(PictureFolderTestTest, FoldersByWhatTheirPicturesCarry)
{
    using Thumb = fixture::JpegSpec::Thumb;
    folder("jpegThumb");
    jpeg("jpegThumb/a.jpg", Thumb::Jpeg);
    folder("rgbThumb");
    // The upper-case .JPEG name checks that picture names match in any case.
    jpeg("rgbThumb/a.JPEG", Thumb::Rgb);
    folder("exifOnly");
    jpeg("exifOnly/a.jpg", Thumb::None);
    folder("noExif");
    raw("noExif/a.jpg", fixture::encodeJpeg(fixture::testPattern({32, 24})));
    folder("truncated");
    fixture::JpegSpec spec = fixture::JpegSpec::typical();
    // Keeping only the first 40 bytes cuts the file short inside its Exif data.
    raw("truncated/a.jpg", fixture::makeJpeg(spec).left(40));
    folder("wrongType");
    jpeg("wrongType/a.txt", Thumb::Jpeg);
    // The picture sits only in a subfolder, which the walk does not search.
    folder("deeper/sub");
    jpeg("deeper/sub/a.jpg", Thumb::Jpeg);
    folder("empty");
    // Thumbnail bytes are there but give no picture: broken, or too large.
    folder("brokenThumb");
    fixture::JpegSpec broken = fixture::JpegSpec::typical();
    broken.thumbPicture = QImage();
    broken.thumbOffset = 0;
    raw("brokenThumb/a.jpg", fixture::makeJpeg(broken));
    folder("hugeThumb");
    raw("hugeThumb/a.jpg", withHugeThumbnail());

    // A truncated Exif block still counts as Exif data, as in the grid,
    // which shows the "No Thumbnail" placeholder for it.
    const struct {
        // plain is the expected answer when a thumbnail is required and withNoThumb the answer
        // with noThumb set. missing names a folder never created, so a nonexistent path gives
        // false.
        const char* name;
        bool plain;
        bool withNoThumb;
    } cases[] = {
        {"jpegThumb", true, true}, {"rgbThumb", true, true},  {"exifOnly", false, true},
        {"noExif", false, false},  {"truncated", false, true}, {"wrongType", false, false},
        {"deeper", false, false},  {"empty", false, false},   {"missing", false, false},
        {"brokenThumb", false, true}, {"hugeThumb", false, true},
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
    // Five unreadable .jpg files sit beside one real picture, so a failed file must not end the
    // search.
    for (int i = 0; i < 5; ++i)
        raw(QString("mixed/plain%1.jpg").arg(i), "not a jpeg");
    jpeg("mixed/real.jpg", fixture::JpegSpec::Thumb::Jpeg);
    EXPECT_TRUE(test(false).holdsPictures(tmp.filePath("mixed")));
}

TEST_F(PictureFolderTestTest, LinksCountByTheirTargetsNames)
{
    folder("targets");
    jpeg("targets/real.jpg", fixture::JpegSpec::Thumb::Jpeg);
    jpeg("targets/notes.txt", fixture::JpegSpec::Thumb::Jpeg);
    folder("linkToPicture");
    // pic.txt points at real.jpg and counts. pic.jpg points at a .txt name and does not count,
    // though that file carries a thumbnail.
    ASSERT_TRUE(QFile::link(tmp.filePath("targets/real.jpg"), tmp.filePath("linkToPicture/pic.txt")));
    folder("linkToText");
    ASSERT_TRUE(QFile::link(tmp.filePath("targets/notes.txt"), tmp.filePath("linkToText/pic.jpg")));
    EXPECT_TRUE(test(false).holdsPictures(tmp.filePath("linkToPicture")));
    EXPECT_FALSE(test(false).holdsPictures(tmp.filePath("linkToText")));
}

TEST_F(PictureFolderTestTest, StopRequestEndsTheWalk)
{
    folder("f");
    jpeg("f/a.jpg", fixture::JpegSpec::Thumb::Jpeg);
    // A stop callback that already answers true gives false even though the folder qualifies.
    EXPECT_FALSE(test(false).holdsPictures(tmp.filePath("f"), [] { return true; }));
}

} // namespace
