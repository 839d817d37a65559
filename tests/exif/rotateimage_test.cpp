/*
 * Tests Globals::gRotateImage with turn codes 1, 2 and 3 against the pixel map written out in
 * target. It also checks output sizes, that alpha is kept, that turns undo each other, tiny and
 * invalid inputs, and that the source image is not changed.
 */
#include "exif/rotateimage.h"

#include <gtest/gtest.h>

namespace {

// Every pixel distinct, some of them partly transparent.
QImage pattern(int w, int h, QImage::Format format = QImage::Format_ARGB32)
{
    // Alpha steps through 255, 155 and 55 with x unless the format is RGB32, so a rotation that
    // dropped alpha would show up as pixel mismatches.
    QImage img(w, h, format);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgba(x * 7 % 256, y * 11 % 256, (x + y) % 256,
                                     format == QImage::Format_RGB32 ? 255 : 255 - (x % 3) * 100));
    return img;
}

// Where source pixel (x, y) of a w x h picture lands.
QPoint target(int code, int x, int y, int w, int h)
{
    // Code 1 is a quarter turn clockwise, 2 a half turn, and the default (code 3 in these tests) a
    // quarter turn counterclockwise. In a 7 x 4 picture, code 1 sends (0, 0) to (3, 0), the
    // top-right corner.
    switch (code) {
    case 1: return {h - 1 - y, x};
    case 2: return {w - 1 - x, h - 1 - y};
    default: return {y, w - 1 - x};
    }
}

} // namespace

TEST(RotateImage, ExactPixelMappingForEveryTurn)
{
    const QImage src = pattern(7, 4);
    for (const int code : {1, 2, 3}) {
        const QImage out = Globals::gRotateImage(src, code);
        // Quarter turns swap width and height; the half turn keeps them.
        const QSize size = code == 2 ? QSize(7, 4) : QSize(4, 7);
        ASSERT_EQ(out.size(), size) << code;
        EXPECT_TRUE(out.hasAlphaChannel());
        for (int y = 0; y < src.height(); ++y)
            for (int x = 0; x < src.width(); ++x)
                ASSERT_EQ(out.pixel(target(code, x, y, 7, 4)), src.pixel(x, y))
                    << "code " << code << " pixel " << x << "," << y;
    }
}

TEST(RotateImage, ThumbnailSizesAndCorners)
{
    const QImage src = pattern(160, 120, QImage::Format_RGB32);
    EXPECT_EQ(Globals::gRotateImage(src, 1).size(), QSize(120, 160));
    EXPECT_EQ(Globals::gRotateImage(src, 3).size(), QSize(120, 160));
    EXPECT_EQ(Globals::gRotateImage(src, 2).size(), QSize(160, 120));
    EXPECT_EQ(Globals::gRotateImage(src, 1).pixel(119, 0), src.pixel(0, 0));
    EXPECT_EQ(Globals::gRotateImage(src, 3).pixel(0, 159), src.pixel(0, 0));
    EXPECT_EQ(Globals::gRotateImage(src, 2).pixel(159, 119), src.pixel(0, 0));
    // Even an RGB32 source comes back with an alpha channel.
    EXPECT_TRUE(Globals::gRotateImage(src, 1).hasAlphaChannel());
}

TEST(RotateImage, TurnsComposeBackToTheSource)
{
    const QImage src = pattern(5, 3);
    const QImage a = Globals::gRotateImage(Globals::gRotateImage(src, 1), 3);
    const QImage b = Globals::gRotateImage(Globals::gRotateImage(src, 2), 2);
    QImage c = src;
    for (int i = 0; i < 4; ++i)
        c = Globals::gRotateImage(c, 1);
    EXPECT_EQ(a, src);
    EXPECT_EQ(b, src);
    EXPECT_EQ(c, src);
}

TEST(RotateImage, EdgeInputs)
{
    QImage one(1, 1, QImage::Format_ARGB32);
    one.setPixel(0, 0, qRgba(10, 20, 30, 0));
    for (const int code : {1, 2, 3}) {
        const QImage out = Globals::gRotateImage(one, code);
        ASSERT_EQ(out.size(), QSize(1, 1));
        EXPECT_EQ(out.pixel(0, 0), one.pixel(0, 0));
    }
    // Codes outside 1 to 3 and a null image both give a null result.
    EXPECT_TRUE(Globals::gRotateImage(one, 0).isNull());
    EXPECT_TRUE(Globals::gRotateImage(one, 4).isNull());
    EXPECT_TRUE(Globals::gRotateImage(QImage(), 1).isNull());
}

TEST(RotateImage, SourceIsLeftUnchanged)
{
    const QImage src = pattern(3, 2);
    // copy() makes a deep copy, so the comparison is against pixels the rotation could not reach
    // through QImage's shared data.
    const QImage copy = src.copy();
    Globals::gRotateImage(src, 1);
    EXPECT_EQ(src, copy);
}
