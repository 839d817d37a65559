// Thumbnail extraction: JPEG and RGB strip, placeholder, orientation.
#include "exifreadertest.h"

#include "exif/rotateimage.h"

#include <functional>
#include <optional>

using namespace fixture;

namespace {

// Builds a spec with the given byte order, one IFD0 tag and the chosen thumbnail. orientation is
// the IFD1 value, and 0 writes none, as the "IFD0 only" and "neither" rows below rely on.
JpegSpec withThumb(Order o, JpegSpec::Thumb kind, int orientation = 0)
{
    JpegSpec s;
    s.order = o;
    s.ifd0 = {Tag::ascii(271, "Maker")};
    s.thumb = kind;
    s.thumbOrientation = orientation;
    return s;
}

// Colour of the top-left corner a little inside, where JPEG noise is low.
QRgb corner(const QImage& p)
{
    return p.pixel(4, 4);
}

// A per-channel tolerance of 40 absorbs JPEG compression noise; alpha is not compared.
bool near(QRgb a, QRgb b)
{
    return qAbs(qRed(a) - qRed(b)) < 40 && qAbs(qGreen(a) - qGreen(b)) < 40 && qAbs(qBlue(a) - qBlue(b)) < 40;
}

// Parameterised on byte order, so each test below runs once for II files and once for MM files.
class ThumbnailBothOrders : public ExifReaderTest, public ::testing::WithParamInterface<Order> {};

} // namespace

TEST_P(ThumbnailBothOrders, JpegAndRgbDecodeToTheirSize)
{
    for (const auto kind : {JpegSpec::Thumb::Jpeg, JpegSpec::Thumb::Rgb}) {
        for (const bool app0 : {false, true}) {
            JpegSpec s = withThumb(GetParam(), kind);
            s.app0 = app0;
            const exifGPS r = readThumb(makeJpeg(s));
            ASSERT_TRUE(r.ret);
            EXPECT_EQ(r.Thumbnail.size(), QSize(160, 120));
            // With no orientation tag, the thumbnail stays 160 x 120 and unturned, with or without
            // an APP0 segment ahead of the Exif data.
            EXPECT_EQ(r.Rotate, 0);
            EXPECT_TRUE(near(corner(r.Thumbnail), qRgb(220, 30, 30)));
        }
    }
}

TEST_P(ThumbnailBothOrders, OrientationTurnsAndRecords)
{
    // Only orientations 3, 6 and 8 turn the picture, recorded as Rotate 2, 1 and 3 for
    // gRotateImage; the mirrored ones (2, 4, 5, 7) stay upright. For 6, the clockwise turn brings
    // the blue bottom-left corner to the top left and makes the image 120 x 160.
    struct Case { int orientation; qint64 rotate; QSize size; QRgb topLeft; };
    // The pattern: red top-left, green top-right, blue bottom-left, yellow bottom-right.
    const Case cases[] = {
        {1, 0, {160, 120}, qRgb(220, 30, 30)},
        {2, 0, {160, 120}, qRgb(220, 30, 30)},
        {3, 2, {160, 120}, qRgb(240, 240, 40)},
        {4, 0, {160, 120}, qRgb(220, 30, 30)},
        {5, 0, {160, 120}, qRgb(220, 30, 30)},
        {6, 1, {120, 160}, qRgb(30, 30, 220)},
        {7, 0, {160, 120}, qRgb(220, 30, 30)},
        {8, 3, {120, 160}, qRgb(30, 200, 30)},
    };
    for (const auto kind : {JpegSpec::Thumb::Jpeg, JpegSpec::Thumb::Rgb}) {
        for (const Case& c : cases) {
            const exifGPS r = readThumb(makeJpeg(withThumb(GetParam(), kind, c.orientation)));
            ASSERT_TRUE(r.ret);
            EXPECT_EQ(r.Rotate, c.rotate) << c.orientation;
            EXPECT_EQ(r.Thumbnail.size(), c.size) << c.orientation;
            EXPECT_TRUE(near(corner(r.Thumbnail), c.topLeft)) << c.orientation;
        }
    }
    // A second readThumb argument of false turns orientation off, so a 6 neither turns the picture
    // nor records a turn.
    const exifGPS off = readThumb(makeJpeg(withThumb(GetParam(), JpegSpec::Thumb::Jpeg, 6)), false);
    EXPECT_EQ(off.Rotate, 0);
    EXPECT_EQ(off.Thumbnail.size(), QSize(160, 120));
}

TEST_P(ThumbnailBothOrders, ThumbnailOrientationElseMainImages)
{
    // Cameras write the turn in IFD0 only; IFD1's own, when there, wins.
    struct Case { const char* what; std::optional<int> ifd0; int ifd1; qint64 rotate; QSize size; };
    // Worked row: IFD0 6 with IFD1 8 gives Rotate 3, the IFD1 turn, not 1; an IFD1 value of 1
    // cancels IFD0's 6 entirely.
    const Case cases[] = {
        {"IFD0 only, 90 CW", 6, 0, 1, {120, 160}},
        {"IFD0 only, 90 CCW", 8, 0, 3, {120, 160}},
        {"IFD0 only, 180", 3, 0, 2, {160, 120}},
        {"IFD1 upright over IFD0 90 CW", 6, 1, 0, {160, 120}},
        {"IFD1 90 CCW over IFD0 90 CW", 6, 8, 3, {120, 160}},
        {"neither", std::nullopt, 0, 0, {160, 120}},
    };
    for (const auto kind : {JpegSpec::Thumb::Jpeg, JpegSpec::Thumb::Rgb}) {
        for (const Case& c : cases) {
            JpegSpec s = withThumb(GetParam(), kind, c.ifd1);
            if (c.ifd0)
                s.ifd0.append(Tag::shorts(274, {*c.ifd0}));
            const exifGPS r = readThumb(makeJpeg(s));
            ASSERT_TRUE(r.ret) << c.what;
            EXPECT_EQ(r.Rotate, c.rotate) << c.what;
            EXPECT_EQ(r.Thumbnail.size(), c.size) << c.what;
            // With orientation off, no row records a turn.
            const exifGPS off = readThumb(makeJpeg(s), false);
            EXPECT_EQ(off.Rotate, 0) << c.what;
        }
    }
}

// The name generator turns each byte order into a readable test-name suffix.
INSTANTIATE_TEST_SUITE_P(BothOrders, ThumbnailBothOrders, ::testing::Values(Order::II, Order::MM),
                         [](const auto& info) { return orderName(info.param); });

TEST_F(ExifReaderTest, JpegThumbnailBytesAreExactlyTheEmbeddedOnes)
{
    JpegLayout where;
    JpegSpec s = withThumb(Order::II, JpegSpec::Thumb::Jpeg);
    s.app0 = true;
    exifGPS r = readExif(makeJpeg(s, &where));
    ASSERT_TRUE(r.ret);
    // offset is where the TIFF header starts, and the extracted JPEG must match the embedded one
    // byte for byte.
    EXPECT_EQ(r.offset, where.tiffBase);
    const auto bytes = r.JpegThumbnailBytes();
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(*bytes, where.thumbBytes);
}

// A 4 x 2 strip with orientation off: pixel (1, 0) is the strip's second triplet and (0, 1) its
// fifth, so rows are read left to right, top row first.
TEST_F(ExifReaderTest, RgbStripPixelsComeRowByRow)
{
    QImage pic(4, 2, QImage::Format_RGB32);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            pic.setPixel(x, y, qRgb(10 * x, 100 + y, 7));
    JpegSpec s = withThumb(Order::MM, JpegSpec::Thumb::Rgb);
    s.thumbPicture = pic;
    const exifGPS r = readThumb(makeJpeg(s), false);
    ASSERT_TRUE(r.ret);
    EXPECT_EQ(r.Thumbnail.pixel(0, 0), qRgb(0, 100, 7));
    EXPECT_EQ(r.Thumbnail.pixel(1, 0), qRgb(10, 100, 7));
    EXPECT_EQ(r.Thumbnail.pixel(0, 1), qRgb(0, 101, 7));
}

TEST_F(ExifReaderTest, RgbStripCutByTheFileEndsBlack)
{
    JpegLayout where;
    JpegSpec s = withThumb(Order::II, JpegSpec::Thumb::Rgb);
    s.thumbPicture = QImage(160, 120, QImage::Format_RGB32);
    s.thumbPicture.fill(qRgb(200, 200, 200));
    const QByteArray file = makeJpeg(s, &where);
    // Keep the strip but its last 200 pixels.
    const exifGPS r = readThumb(file.left(where.thumbPos + 57600 - 600), false);
    ASSERT_TRUE(r.ret);
    EXPECT_EQ(r.Thumbnail.pixel(159, 119), qRgb(0, 0, 0));
    // Pixel 19000 (x 120, y 118) is the first of the last 200.
    EXPECT_EQ(r.Thumbnail.pixel(120, 118), qRgb(0, 0, 0));
    // Pixel 18999, the last one still in the file, keeps its grey.
    EXPECT_EQ(r.Thumbnail.pixel(119, 118), qRgb(200, 200, 200));
}

// Each change must give ret false without a placeholder, and the 160 x 120 placeholder with one,
// in both normal and compressed mode. The base spec carries IFD1 orientation 6, so Rotate 0 shows
// the placeholder is never turned.
TEST_F(ExifReaderTest, UnusableThumbnailsGiveFalseOrThePlaceholder)
{
    struct Case { const char* what; std::function<void(JpegSpec&)> change; };
    const Case cases[] = {
        {"no IFD1", [](JpegSpec& s) { s.thumb = JpegSpec::Thumb::None; }},
        {"compression 7", [](JpegSpec& s) { s.ifd1 = {Tag::shorts(259, {7})}; }},
        {"no compression key", [](JpegSpec& s) { s.thumb = JpegSpec::Thumb::None; s.ifd1 = {Tag::shorts(274, {1})}; }},
        {"JPEG length 0", [](JpegSpec& s) { s.thumbLength = 0; }},
        {"JPEG outside the segment", [](JpegSpec& s) { s.thumbOffset = 0xFFFFFF00u; }},
        {"JPEG length past the segment", [](JpegSpec& s) { s.thumbLength = 0xFFFFFFFFu; }},
        {"JPEG without position", [](JpegSpec& s) { s.ifd1 = {Tag::shorts(513, {1}).withType(Ascii)}; s.thumbLength = 3; }},
        {"broken JPEG bytes", [](JpegSpec& s) { s.thumbPicture = QImage(); s.thumbOffset = 0; }},
        {"RGB byte count off by one", [](JpegSpec& s) { s.thumb = JpegSpec::Thumb::Rgb; s.thumbLength = 57599; }},
        {"RGB planar 2", [](JpegSpec& s) { s.thumb = JpegSpec::Thumb::Rgb; s.ifd1 = {Tag::shorts(284, {2})}; }},
        {"RGB size overflow", [](JpegSpec& s) {
             s.thumb = JpegSpec::Thumb::Rgb; s.thumbSize = {4, 4};
             // The IFD1 tags claim 0x80000000 x 0x80000000 pixels, whose pixel and byte counts
             // overflow 32-bit arithmetic.
             s.ifd1 = {Tag::longs(256, {0x80000000LL}), Tag::longs(257, {0x80000000LL})};
             s.thumbLength = 0; }},
        {"RGB zero size", [](JpegSpec& s) {
             s.thumb = JpegSpec::Thumb::Rgb; s.ifd1 = {Tag::shorts(256, {0}), Tag::shorts(257, {0})};
             s.thumbLength = 0; }},
        {"RGB strip outside", [](JpegSpec& s) { s.thumb = JpegSpec::Thumb::Rgb; s.thumbOffset = 0xFFFF0000u; }},
        {"RGB without width", [](JpegSpec& s) { s.thumb = JpegSpec::Thumb::Rgb; s.ifd1 = {Tag::raw(256, 9, 1, QByteArray(4, 1))}; }},
    };
    for (const Case& c : cases) {
        JpegSpec s = withThumb(Order::II, JpegSpec::Thumb::Jpeg, 6);
        c.change(s);
        const QByteArray file = makeJpeg(s);
        for (const bool compressed : {false, true}) {
            // The third argument chooses the placeholder and the fourth chooses compressed mode.
            exifGPS r = readThumb(file, true, false, compressed);
            EXPECT_FALSE(r.ret) << c.what;
            r = readThumb(file, true, true, compressed);
            ASSERT_TRUE(r.ret) << c.what;
            // An empty ThumbnailJpeg shows the placeholder is never handed out as compressed
            // bytes.
            EXPECT_TRUE(r.ThumbnailJpeg.isEmpty()) << c.what;
            // The placeholder stays upright whatever either directory says.
            EXPECT_EQ(r.Rotate, 0) << c.what;
            EXPECT_EQ(r.Thumbnail.size(), QSize(160, 120)) << c.what;
        }
    }
}

TEST_F(ExifReaderTest, PlaceholderPicture)
{
    // The drawn placeholder is 160 x 120 on a qRgb(192, 255, 255) ground. The loop looks for any
    // dark pixel in the box x 45 to 119, y 48 to 60, where the text should be.
    const QImage p = exifGPS::makeNoThumbPicture();
    ASSERT_EQ(p.size(), QSize(160, 120));
    EXPECT_EQ(p.pixel(0, 0), qRgb(192, 255, 255));
    EXPECT_EQ(p.pixel(159, 119), qRgb(192, 255, 255));
    // Black text left of the middle, on the baseline at y 60.
    bool dark = false;
    for (int x = 45; x < 120 && !dark; ++x)
        for (int y = 48; y < 61 && !dark; ++y)
            dark = qGray(p.pixel(x, y)) < 80;
    EXPECT_TRUE(dark);
}

TEST_F(ExifReaderTest, GivenPlaceholderIsUsed)
{
    JpegSpec s = withThumb(Order::II, JpegSpec::Thumb::None);
    QImage mine(160, 120, QImage::Format_RGB32);
    mine.fill(Qt::magenta);
    exifGPS r;
    r.NoThumb = true;
    // With no IFD1 thumbnail and NoThumb set, the picture given to setPlaceholder comes back
    // unchanged in place of the drawn one.
    r.setPlaceholder(mine);
    r.setSourceBytes(makeJpeg(s));
    r.GetThumbNail();
    ASSERT_TRUE(r.ret);
    EXPECT_EQ(r.Thumbnail, mine);
}

TEST_F(ExifReaderTest, FailedContainerKeepsThePreviousThumbnail)
{
    exifGPS r;
    r.Orientation = true;
    r.NoThumb = true;
    r.setSourceBytes(makeJpeg(withThumb(Order::II, JpegSpec::Thumb::Jpeg, 6)));
    r.GetThumbNail();
    ASSERT_TRUE(r.ret);
    const QImage first = r.Thumbnail;
    JpegSpec bad = withThumb(Order::II, JpegSpec::Thumb::Jpeg);
    bad.firstMarker = 0xFFE2;
    r.setSourceBytes(makeJpeg(bad));
    r.GetThumbNail();
    EXPECT_FALSE(r.ret) << "no placeholder without Exif data";
    // The failed second read leaves both the Thumbnail and the Rotate 1 (from orientation 6) of
    // the first file in place rather than clearing them.
    EXPECT_EQ(r.Thumbnail, first);
    EXPECT_EQ(r.Rotate, 1);
}

TEST_F(ExifReaderTest, ReusedReaderFollowsEachFilesApp0)
{
    exifGPS r;
    JpegSpec a = withThumb(Order::II, JpegSpec::Thumb::Jpeg);
    a.app0 = true;
    JpegSpec b = withThumb(Order::MM, JpegSpec::Thumb::Rgb);
    r.setSourceBytes(makeJpeg(a));
    r.GetThumbNail();
    EXPECT_TRUE(r.ret);
    // offset follows each file: 30 for a, which has an APP0 segment ahead of the Exif data, and 12
    // for b without one, so nothing carries over from the previous read.
    EXPECT_EQ(r.offset, 30);
    r.setSourceBytes(makeJpeg(b));
    r.GetThumbNail();
    EXPECT_TRUE(r.ret);
    EXPECT_EQ(r.offset, 12);
}

TEST_F(ExifReaderTest, GetExifLeavesThumbnailAlone)
{
    exifGPS r;
    r.Orientation = true;
    r.setSourceBytes(makeJpeg(withThumb(Order::II, JpegSpec::Thumb::Jpeg, 8)));
    r.GetThumbNail();
    ASSERT_TRUE(r.ret);
    const QImage t = r.Thumbnail;
    r.setSourceBytes(QByteArray("not a picture"));
    // GetExif on bytes that are no picture fails and clears IFD0, yet the Thumbnail and the Rotate
    // 3 (from orientation 8) set by GetThumbNail stay.
    r.GetExif();
    EXPECT_FALSE(r.ret);
    EXPECT_TRUE(r.IFD0.isEmpty());
    EXPECT_EQ(r.Thumbnail, t);
    EXPECT_EQ(r.Rotate, 3);
}

// ---- the thumbnail kept compressed ----

TEST_P(ThumbnailBothOrders, CompressedKeepsTheEmbeddedBytesAndTheTurnedSize)
{
    // Each row gives an IFD0 and an IFD1 orientation, with 0 meaning none. In compressed mode the
    // embedded bytes are kept undecoded, Thumbnail stays null, and ThumbnailSize is the size after
    // the turn that Rotate records.
    struct Case { int ifd0; int ifd1; qint64 rotate; QSize size; };
    const Case cases[] = {{0, 0, 0, {160, 120}}, {0, 1, 0, {160, 120}}, {0, 3, 2, {160, 120}},
                          {0, 6, 1, {120, 160}}, {0, 8, 3, {120, 160}}, {6, 0, 1, {120, 160}},
                          {6, 1, 0, {160, 120}}};
    for (const Case& c : cases) {
        JpegLayout where;
        JpegSpec s = withThumb(GetParam(), JpegSpec::Thumb::Jpeg, c.ifd1);
        if (c.ifd0)
            s.ifd0.append(Tag::shorts(274, {c.ifd0}));
        const QByteArray file = makeJpeg(s, &where);
        const exifGPS kept = readThumb(file, true, false, true);
        ASSERT_TRUE(kept.ret) << c.ifd0 << c.ifd1;
        EXPECT_TRUE(kept.Thumbnail.isNull()) << c.ifd0 << c.ifd1;
        EXPECT_EQ(kept.ThumbnailJpeg, where.thumbBytes) << c.ifd0 << c.ifd1;
        EXPECT_EQ(kept.ThumbnailSize, c.size) << c.ifd0 << c.ifd1;
        EXPECT_EQ(kept.Rotate, c.rotate) << c.ifd0 << c.ifd1;
        // Decoded and turned later, it is the picture GetThumbNail makes.
        const exifGPS decoded = readThumb(file);
        // Decoding the kept bytes and applying Rotate must give exactly the image GetThumbNail
        // makes from the same file.
        QImage later = exifGPS::DecodeJpegThumbnail(kept.ThumbnailJpeg);
        if (kept.Rotate != 0)
            later = Globals::gRotateImage(later, int(kept.Rotate));
        EXPECT_EQ(later, decoded.Thumbnail) << c.ifd0 << c.ifd1;
    }
    // With orientation off, ThumbnailSize stays unturned even for orientation 6.
    const exifGPS off = readThumb(makeJpeg(withThumb(GetParam(), JpegSpec::Thumb::Jpeg, 6)), false, false, true);
    EXPECT_EQ(off.ThumbnailSize, QSize(160, 120));
    EXPECT_EQ(off.Rotate, 0);
}

TEST_F(ExifReaderTest, CompressedLeavesStripsAndPlaceholdersDecoded)
{
    // Only an embedded JPEG is kept compressed. An RGB strip is decoded and turned (120 x 160 for
    // orientation 6), and the placeholder is decoded too.
    const exifGPS strip = readThumb(makeJpeg(withThumb(Order::MM, JpegSpec::Thumb::Rgb, 6)), true, false, true);
    ASSERT_TRUE(strip.ret);
    EXPECT_TRUE(strip.ThumbnailJpeg.isEmpty());
    EXPECT_EQ(strip.Thumbnail.size(), QSize(120, 160));
    const exifGPS none = readThumb(makeJpeg(withThumb(Order::II, JpegSpec::Thumb::None)), true, true, true);
    ASSERT_TRUE(none.ret);
    EXPECT_TRUE(none.ThumbnailJpeg.isEmpty());
    EXPECT_EQ(none.Thumbnail.size(), QSize(160, 120));
}

TEST_F(ExifReaderTest, CompressedRefusesWhatGetThumbNailRefuses)
{
    // A JPEG that claims more pixels than a thumbnail may have, one whose
    // header the size reader does not take, and one that is no JPEG.
    const QByteArray cases[] = {
        QByteArray("\xFF\xD8\xFF\xC0\x00\x0B\x08\x10\x00\x10\x00\x01\x01\x11\x00\xFF\xD9", 17),
        QByteArray("\xFF\xD8\xFF\xC3\x00\x0B\x08\x00\x10\x00\x10\x01\x01\x11\x00\xFF\xD9", 17),
        QByteArray("not a picture"),
    };
    // Each of these must fail in both modes, and compressed mode must not keep the bytes it
    // refused.
    for (const QByteArray& thumb : cases) {
        JpegSpec s = withThumb(Order::II, JpegSpec::Thumb::Jpeg);
        s.thumbJpeg = thumb;
        const QByteArray file = makeJpeg(s);
        EXPECT_FALSE(readThumb(file).ret);
        const exifGPS r = readThumb(file, true, false, true);
        EXPECT_FALSE(r.ret);
        EXPECT_TRUE(r.ThumbnailJpeg.isEmpty());
    }
}

TEST_F(ExifReaderTest, ThumbnailPathReadsNoExifOrGpsDirectory)
{
    JpegSpec s = JpegSpec::typical(Order::MM);
    // The typical spec's orientation tag is swapped for 6, so IFD0 carries exactly one 274 entry.
    s.ifd0.removeIf([](const Tag& t) { return t.tag == 274; });
    s.ifd0.append(Tag::shorts(274, {6}));
    const QByteArray file = makeJpeg(s);
    for (const bool compressed : {false, true}) {
        // The thumbnail path reads only the IFD0 orientation and IFD1, so Exif and GPS stay empty
        // and IFD0 holds that single entry, while readExif of the same file fills them all.
        const exifGPS r = readThumb(file, true, false, compressed);
        ASSERT_TRUE(r.ret);
        EXPECT_TRUE(r.IFDe.isEmpty());
        EXPECT_TRUE(r.IFDg.isEmpty());
        EXPECT_EQ(r.IFDg_Max, 0);
        EXPECT_TRUE(r.ifdeEntries().isEmpty());
        EXPECT_EQ(r.IFD0.count(), 1);
        EXPECT_EQ(r.IFD0.intValue("Orientation"), 6);
        EXPECT_TRUE(r.IFD1.hasKey("JPEGInterchangeFormat"));
    }
    const exifGPS all = readExif(file);
    EXPECT_FALSE(all.IFDe.isEmpty());
    EXPECT_FALSE(all.IFDg.isEmpty());
    EXPECT_TRUE(all.IFD0.hasKey("Make"));
}
