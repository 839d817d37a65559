/*
 * PictureCache calls the loader it was given once per name and hands out the same pointer after
 * that. A null image is not stored, so the next get() for that name calls the loader again. Each
 * Pictures getter returns a non-null, cached shipped image, and byFileName() looks one up by its
 * file name.
 */
#include "app/pictures.h"

#include <gtest/gtest.h>

namespace {

TEST(PictureCache, LoadsOnceAndHandsOutTheSamePicture)
{
    int loads = 0;
    // The loader counts its calls, which shows when the cache reaches it.
    PictureCache cache([&loads](const QString&) {
        ++loads;
        QImage image(4, 4, QImage::Format_ARGB32);
        image.fill(Qt::red);
        return image;
    });
    const QImage* first = cache.get(QStringLiteral("a.png"));
    const QImage* second = cache.get(QStringLiteral("a.png"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(loads, 1);
    cache.get(QStringLiteral("b.png"));
    EXPECT_EQ(loads, 2);
    // Adding another entry leaves the first pointer in place and valid.
    EXPECT_EQ(cache.get(QStringLiteral("a.png")), first) << "other entries leave it in place";
}

TEST(PictureCache, AMissingPictureIsTriedAgainEveryTime)
{
    int loads = 0;
    PictureCache cache([&loads](const QString&) {
        ++loads;
        // A null QImage stands for a file that cannot be loaded.
        return QImage();
    });
    EXPECT_EQ(cache.get(QStringLiteral("prtBadge.png")), nullptr);
    EXPECT_EQ(cache.get(QStringLiteral("prtBadge.png")), nullptr);
    EXPECT_EQ(loads, 2);
}

TEST(Pictures, EveryShippedPictureLoads)
{
    using Getter = const QImage* (*)();
    const Getter getters[] = {
        Pictures::color1,    Pictures::picture1,   Pictures::camera,     Pictures::printer2,
        Pictures::printer,   Pictures::advanced,   Pictures::user,       Pictures::color2L,
        Pictures::picture2L, Pictures::camera2L,   Pictures::printer22L, Pictures::printer2L,
        Pictures::advanced2L, Pictures::userR2L,   Pictures::prtBadge,   Pictures::foldiM16,
        Pictures::foldiY16,  Pictures::volMY,
    };
    for (Getter get : getters) {
        const QImage* image = get();
        ASSERT_NE(image, nullptr);
        EXPECT_FALSE(image->isNull());
        // A second call returns the same cached pointer.
        EXPECT_EQ(get(), image);
    }
    EXPECT_EQ(Pictures::foldiY16()->size(), QSize(16, 16));
}

TEST(Pictures, TwoConstantsAreNamedApartFromTheirFiles)
{
    // color1() is loaded from color.png, so no "color1.png" entry exists.
    EXPECT_EQ(Pictures::color1(), Pictures::byFileName(QStringLiteral("color.png")));
    EXPECT_EQ(Pictures::picture1(), Pictures::byFileName(QStringLiteral("picture.png")));
    EXPECT_EQ(Pictures::byFileName(QStringLiteral("color1.png")), nullptr);
}

} // namespace
