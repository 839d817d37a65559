/*
 * Checks PreviewPicture. load decodes a file with an orientation code, size reports the size after
 * turning, turn rotates the picture, and scaledPart scales a region of it. A missing path, a
 * directory, a damaged JPEG and a header too large to allocate all leave the picture not ready.
 */
#include "print/previewpicture.h"

#include "support/jpegwriter.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(PreviewPicture, DecodesOnceReducedAndTurned)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("big.png");
    QImage big(1500, 1000, QImage::Format_RGB32);
    big.fill(Qt::green);
    ASSERT_TRUE(big.save(path, "PNG"));

    PreviewPicture pic;
    // Codes 1, 3 and 7 swap width and height, while 0 and 2 keep them. turn(-1) after code 7
    // brings back 1500 by 1000.
    const std::pair<int, QSize> codes[] = {
        {0, {1500, 1000}}, {1, {1000, 1500}}, {2, {1500, 1000}}, {3, {1000, 1500}}, {7, {1000, 1500}},
    };
    for (const auto& [code, size] : codes) {
        ASSERT_EQ(pic.load(path, code), PreviewPicture::Status::Ready) << code;
        EXPECT_EQ(pic.size(), size) << code;
    }
    pic.turn(-1);
    EXPECT_EQ(pic.size(), QSize(1500, 1000));

    // The scaled part is made once and handed out again while nothing changes.
    const QImage& first = pic.scaledPart({0, 0, 1500, 1000}, {300, 200});
    EXPECT_EQ(first.size(), QSize(300, 200));
    const qint64 key = first.cacheKey();
    // The same region and size return an image with the same cacheKey. A factor of 2.0 doubles the
    // requested 150 by 200 to 300 by 400.
    EXPECT_EQ(pic.scaledPart({0, 0, 1500, 1000}, {300, 200}).cacheKey(), key);
    EXPECT_EQ(pic.scaledPart({0, 0, 750, 1000}, {150, 200}, 2.0).size(), QSize(300, 400));
}

TEST(PreviewPicture, MissingUnreadableAndNotAFile)
{
    QTemporaryDir dir;
    PreviewPicture pic;
    EXPECT_EQ(pic.load(dir.filePath("none.jpg"), 0), PreviewPicture::Status::Missing);
    // A directory path also counts as Missing.
    EXPECT_EQ(pic.load(dir.path(), 0), PreviewPicture::Status::Missing);
    QFile f(dir.filePath("bad.jpg"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("\xFF\xD8\xFF garbage");
    f.close();
    EXPECT_EQ(pic.load(f.fileName(), 1), PreviewPicture::Status::Unreadable);
    EXPECT_FALSE(pic.isReady());
    EXPECT_TRUE(pic.scaledPart({0, 0, 10, 10}, {10, 10}).isNull());
}

// A header larger than the engine's allocation limit is refused before
// anything is decoded.
TEST(PreviewPicture, RefusesWhatTheEngineCannotAllocate)
{
    QTemporaryDir dir;
    QByteArray jpeg = fixture::encodeJpeg(fixture::testPattern({64, 48}));
    // In a baseline JPEG frame header, the height and width are 16-bit big-endian values 5 and 7
    // bytes after the FF C0 marker. Both are set to 20000 here.
    const qsizetype sof = jpeg.indexOf(QByteArray("\xFF\xC0", 2));
    ASSERT_GT(sof, 0);
    for (const int at : {5, 7}) {   // height, then width: 20000 each
        jpeg[sof + at] = char(20000 >> 8);
        jpeg[sof + at + 1] = char(20000 & 0xFF);
    }
    QFile f(dir.filePath("huge.jpg"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(jpeg);
    f.close();
    PreviewPicture pic;
    EXPECT_EQ(pic.load(f.fileName(), 0), PreviewPicture::Status::Unreadable);
    EXPECT_FALSE(pic.isReady());
}

} // namespace
