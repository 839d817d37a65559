// Items keep their thumbnails compressed; the model decodes what is asked
// for through its bounded cache, and the grid asks only for what it paints.
#include "browser/itempicture.h"
#include "browser/thumbgrid.h"
#include "browser/thumblistmodel.h"
#include "support/jpegwriter.h"

#include <QScrollBar>
#include <gtest/gtest.h>

namespace {

// A record as the folder load makes it: the JPEG thumbnail's bytes, its
// turned size, and the turn its orientation asks for.
ItemRecord compressed(const QByteArray& jpeg, int n, int rotate = 0)
{
    ItemRecord r;
    r.fname = QStringLiteral("IMG_%1.JPG").arg(n, 5, 10, QLatin1Char('0'));
    r.path = QStringLiteral("/card/") + r.fname;
    r.jpeg = jpeg;
    r.ifd1 = true;
    r.rotate = rotate;
    r.w = rotate % 2 ? 120 : 160;
    r.h = rotate % 2 ? 160 : 120;
    return r;
}

QByteArray thumbJpeg()
{
    return fixture::encodeJpeg(fixture::testPattern(QSize(160, 120)), 80);
}

// The pattern's top-left quadrant is red.
bool redAt(const QImage& p, int x, int y)
{
    const QColor c = p.pixelColor(x, y);
    return c.red() > 180 && c.green() < 80 && c.blue() < 80;
}

} // namespace

TEST(ThumbPictures, DecodedOnceWhenAskedForAndTurnedAfresh)
{
    ThumbListModel model;
    model.setItems({compressed(thumbJpeg(), 0), compressed(thumbJpeg(), 1, 1)});
    EXPECT_EQ(model.pictureCache().count(), 0);
    const QImage first = model.picture(0);
    EXPECT_EQ(first.size(), QSize(160, 120));
    EXPECT_TRUE(redAt(first, 10, 10));
    EXPECT_EQ(model.pictureCache().count(), 1);
    EXPECT_EQ(model.picture(0).constBits(), first.constBits());   // the same picture, not decoded again
    // The orientation's quarter turn: red comes to the top right.
    const QImage turned = model.picture(1);
    EXPECT_EQ(turned.size(), QSize(120, 160));
    EXPECT_TRUE(redAt(turned, 110, 10));

    model.pressAt(QPoint(-100, -100), false);
    model.layout(800);
    model.pressAt(QPoint(model.items()[0].x + 5, model.items()[0].y + 5), false);
    model.rotate(false);
    const QImage right = model.picture(0);
    EXPECT_EQ(right.size(), QSize(120, 160));
    EXPECT_TRUE(redAt(right, 110, 10));
    EXPECT_EQ(right, ItemPicture::render(model.items()[0]));
    model.rotate(false);
    EXPECT_TRUE(redAt(model.picture(0), 150, 110));   // a half turn: red at the bottom right

    model.setItems({compressed(thumbJpeg(), 0)});
    EXPECT_EQ(model.pictureCache().count(), 0);
    EXPECT_EQ(model.picture(0).size(), QSize(160, 120));
}

TEST(ThumbPictures, AThumbnailThatCannotBeDecodedShowsNone)
{
    QByteArray broken = thumbJpeg();
    broken.truncate(20);
    ThumbListModel model;
    model.setItems({compressed(broken, 0)});
    EXPECT_TRUE(model.picture(0).isNull());
    EXPECT_TRUE(model.picture(0).isNull());
    EXPECT_EQ(model.pictureCache().count(), 0);
}

TEST(ThumbPictures, ScrollingTenThousandItemsHoldsNoMoreThanTheCachesBound)
{
    constexpr int kItems = 10000;
    const QByteArray jpeg = thumbJpeg();
    ItemList items;
    items.reserve(kItems);
    for (int i = 0; i < kItems; ++i)
        items.push_back(compressed(jpeg, i, i % 7 == 0 ? 1 : 0));
    ThumbListModel model;
    QScrollBar bar(Qt::Vertical);
    ThumbGrid grid(model);
    grid.resize(725, 605);
    grid.setScrollBar(&bar);
    grid.show();
    model.setItems(std::move(items));
    ASSERT_GT(bar.maximum(), 0);
    grid.grab();
    // Only what the first screen shows is decoded: four cells a row, five rows.
    EXPECT_GT(model.pictureCache().count(), 0);
    EXPECT_LE(model.pictureCache().count(), 4 * 5);

    const ThumbListModel& m = model;
    const qint64 bound = m.pictureCache().maxBytes();
    const int mostPictures = int(bound / (160 * 120 * 4));
    int painted = 0;
    for (int v = 0;; v = std::min(v + bar.pageStep(), bar.maximum())) {
        bar.setValue(v);
        grid.grab();
        EXPECT_LE(m.pictureCache().bytes(), bound) << v;
        EXPECT_LE(m.pictureCache().count(), mostPictures) << v;
        ++painted;
        if (v == bar.maximum())
            break;
    }
    EXPECT_GT(painted, 100);
    // Every picture was decoded on its way past: far more than the cache holds.
    EXPECT_GT(kItems, mostPictures);
    EXPECT_GT(m.pictureCache().count(), mostPictures / 2);
    // The last screen is what the cache holds most recently: the last item is there.
    EXPECT_EQ(m.picture(kItems - 1).size(), QSize(160, 120));
}
