// Saving the embedded thumbnail through the save-dialog interface.
#include "exifreadertest.h"

#include "exif/thumbsaveasker.h"
#include "support/filebytes.h"

#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

using namespace fixture;

namespace {

// Stands in for the save dialog. It records each call's suggested name and kind and returns
// answer, which stays empty unless a test sets it; the cancel test relies on that empty answer.
class FakeAsker : public ThumbSaveAsker {
public:
    QString answer;
    int asked = 0;
    QString suggested;
    Kind kind = Kind::Jpeg;
    QString askSavePath(const QString& name, Kind k) override
    {
        ++asked;
        suggested = name;
        kind = k;
        return answer;
    }
};

class ThumbnailSaving : public ExifReaderTest {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    // Writes the spec to a file in the temp dir and returns its path. When where is given, it
    // receives the layout, so tests can compare saved bytes with the embedded thumbnail.
    QString image(const QString& name, const JpegSpec& s, JpegLayout* where = nullptr)
    {
        const QString p = dir.filePath(name);
        EXPECT_TRUE(writeJpeg(p, s, where));
        return p;
    }
    // Builds a minimal file: one ASCII Make tag (271) in IFD0, the chosen thumbnail kind, and an
    // APP0 segment.
    JpegSpec spec(JpegSpec::Thumb kind)
    {
        JpegSpec s;
        s.ifd0 = {Tag::ascii(271, "Maker")};
        s.thumb = kind;
        s.app0 = true;
        return s;
    }
    QTemporaryDir dir;
};

} // namespace

TEST_F(ThumbnailSaving, JpegWrittenUnchangedUnderTheImagesName)
{
    JpegLayout where;
    exifGPS r;
    r.fitem = image("IMG_0001.JPG", spec(JpegSpec::Thumb::Jpeg), &where);
    FakeAsker asker;
    asker.answer = dir.filePath("out.jpg");
    r.SaveThumbNail(asker);
    EXPECT_TRUE(r.ret);
    // For a JPEG thumbnail, the image's own file name is suggested unchanged.
    EXPECT_EQ(asker.suggested, "IMG_0001.JPG");
    EXPECT_EQ(asker.kind, ThumbSaveAsker::Kind::Jpeg);
    EXPECT_EQ(fixture::readBytes(asker.answer), where.thumbBytes);
}

TEST_F(ThumbnailSaving, RgbStripWrittenAsReadableTiff)
{
    struct Case { const char* name; const char* suggested; };
    // The suggestion replaces only the last extension with .tiff, and a name with no extension
    // gets .tiff appended.
    for (const Case& c : {Case{"DSC.0001.JPG", "DSC.0001.tiff"}, Case{"photo", "photo.tiff"}}) {
        JpegLayout where;
        exifGPS r;
        r.fitem = image(c.name, spec(JpegSpec::Thumb::Rgb), &where);
        FakeAsker asker;
        asker.answer = dir.filePath(QStringLiteral("out-%1.tiff").arg(c.name));
        r.SaveThumbNail(asker);
        EXPECT_TRUE(r.ret);
        EXPECT_EQ(asker.suggested, c.suggested);
        EXPECT_EQ(asker.kind, ThumbSaveAsker::Kind::Tiff);
        const QByteArray saved = fixture::readBytes(asker.answer);
        EXPECT_TRUE(saved.endsWith(where.thumbBytes)) << "the strip's bytes unchanged";
        // 57600 bytes is 160 x 120 pixels at three bytes each, which is the raw strip that ends
        // the TIFF file.
        EXPECT_EQ(where.thumbBytes.size(), 57600);
        // Reading it back needs Qt's TIFF image plugin; the first pixel must match the fixture's
        // pattern.
        QImageReader reader(asker.answer);
        const QImage back = reader.read();
        ASSERT_FALSE(back.isNull()) << reader.errorString().toStdString();
        EXPECT_EQ(back.size(), QSize(160, 120));
        EXPECT_EQ(back.pixel(0, 0), testPattern({160, 120}).pixel(0, 0));
    }
}

TEST_F(ThumbnailSaving, CancelIsNoFailureAndWritesNothing)
{
    exifGPS r;
    r.fitem = image("a.jpg", spec(JpegSpec::Thumb::Jpeg));
    FakeAsker asker;
    // With no answer set, the asker returns an empty path, which counts as cancel: ret stays true
    // and the folder still holds only a.jpg.
    r.SaveThumbNail(asker);
    EXPECT_TRUE(r.ret);
    EXPECT_EQ(asker.asked, 1);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
}

TEST_F(ThumbnailSaving, NothingToSaveAsksNothing)
{
    JpegSpec noThumb = spec(JpegSpec::Thumb::None);
    JpegSpec noExif = spec(JpegSpec::Thumb::Jpeg);
    noExif.firstMarker = 0xFFDB;
    JpegSpec compressed7 = spec(JpegSpec::Thumb::Rgb);
    compressed7.ifd1 = {Tag::shorts(259, {7})};
    JpegSpec outside = spec(JpegSpec::Thumb::Jpeg);
    outside.thumbOffset = 0xFFFFFFF0u;
    int i = 0;
    // The cases are: no thumbnail, 0xFFDB as first marker so there is no Exif segment, compression
    // 7 on an RGB strip, and an offset far past the data. i has already advanced when printed, so
    // messages count from 1.
    for (const JpegSpec& s : {noThumb, noExif, compressed7, outside}) {
        exifGPS r;
        r.fitem = image(QStringLiteral("f%1.jpg").arg(i++), s);
        FakeAsker asker;
        asker.answer = dir.filePath("never");
        r.SaveThumbNail(asker);
        EXPECT_FALSE(r.ret) << i;
        EXPECT_EQ(asker.asked, 0) << i;
    }
}

TEST_F(ThumbnailSaving, UnwritableDestinationFails)
{
    exifGPS r;
    r.fitem = image("a.jpg", spec(JpegSpec::Thumb::Jpeg));
    FakeAsker asker;
    // The folder does not exist, so writing fails and ret is false.
    asker.answer = dir.filePath("no/such/folder/t.jpg");
    r.SaveThumbNail(asker);
    EXPECT_FALSE(r.ret);
}
