// The bounded cache of decoded pictures.
#include "browser/thumbpicturecache.h"

#include <gtest/gtest.h>

namespace {

// 100 x 100 RGB32: 40,000 bytes.
QImage picture(QRgb colour)
{
    QImage p(100, 100, QImage::Format_RGB32);
    p.fill(colour);
    return p;
}

constexpr qint64 kOne = 40000;

} // namespace

TEST(ThumbPictureCache, LeastRecentlyUsedGoFirstAndTheBoundHolds)
{
    // Room for exactly three 40,000-byte pictures.
    ThumbPictureCache cache(3 * kOne);
    for (int k = 0; k < 3; ++k)
        cache.insert(k, picture(qRgb(k, 0, 0)));
    EXPECT_EQ(cache.bytes(), 3 * kOne);
    ASSERT_FALSE(cache.find(0).isNull());   // 0 is now the most recent: 1 goes next
    // A fourth picture goes over the bound, so exactly one is put out, leaving three and 120,000
    // bytes.
    cache.insert(3, picture(qRgb(3, 0, 0)));
    EXPECT_EQ(cache.count(), 3);
    EXPECT_EQ(cache.bytes(), 3 * kOne);
    EXPECT_TRUE(cache.find(1).isNull());
    EXPECT_EQ(cache.find(0).pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(cache.find(3).pixel(0, 0), qRgb(3, 0, 0));
    EXPECT_FALSE(cache.find(2).isNull());
}

TEST(ThumbPictureCache, ReplacingRemovingAndClearingKeepTheCount)
{
    ThumbPictureCache cache(10 * kOne);
    cache.insert(7, picture(qRgb(1, 1, 1)));
    // Inserting under a key already held replaces the picture, and its bytes are counted once.
    cache.insert(7, picture(qRgb(2, 2, 2)));
    EXPECT_EQ(cache.count(), 1);
    EXPECT_EQ(cache.bytes(), kOne);
    EXPECT_EQ(cache.find(7).pixel(0, 0), qRgb(2, 2, 2));
    cache.remove(7);
    // Removing a key that is not there changes nothing.
    cache.remove(8);
    EXPECT_EQ(cache.count(), 0);
    EXPECT_EQ(cache.bytes(), 0);
    cache.insert(1, picture(qRgb(1, 1, 1)));
    cache.clear();
    EXPECT_TRUE(cache.find(1).isNull());
    EXPECT_EQ(cache.bytes(), 0);
}

TEST(ThumbPictureCache, KeepsNothingLargerThanItsBoundNorNullPictures)
{
    // One byte short of a single picture, so the picture is refused rather than stored and then
    // put out.
    ThumbPictureCache cache(kOne - 1);
    cache.insert(1, picture(qRgb(1, 1, 1)));
    // A null picture is not stored either.
    cache.insert(2, QImage());
    EXPECT_EQ(cache.count(), 0);
    EXPECT_EQ(cache.bytes(), 0);
}
