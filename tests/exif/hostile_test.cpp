// Damaged, truncated and hostile files: no crash, no hang, sensible answers.
#include "exifreadertest.h"

#include "support/exifseeds.h"

using namespace fixture;

// For each byte order and each thumbnail kind, every prefix of one generated JPEG is read, from
// empty up to the whole file.
TEST_F(ExifReaderTest, TruncationAtEveryByte)
{
    for (const Order o : {Order::II, Order::MM}) {
        for (const auto kind : {JpegSpec::Thumb::Jpeg, JpegSpec::Thumb::Rgb}) {
            JpegSpec s = JpegSpec::typical(o);
            s.thumb = kind;
            s.thumbSize = {24, 16};
            s.thumbOrientation = 6;
            s.mainSize = {8, 8};
            JpegLayout where;
            const QByteArray file = makeJpeg(s, &where);
            // The uncut file gives the reference entry count and thumbnail size that the prefixes
            // are compared against, so it must succeed first.
            const exifGPS whole = readThumb(file);
            ASSERT_TRUE(whole.ret);
            for (qsizetype n = 0; n <= file.size(); ++n) {
                const QByteArray cut = file.left(n);
                const exifGPS r = readThumb(cut, true, true);
                // Without the byte-order mark every number reads 0.
                if (n < where.tiffBase + 2) {
                    EXPECT_FALSE(r.ret) << n;
                    continue;
                }
                // Prefixes between the byte-order mark and the end of APP1 only need to be read
                // without crashing or hanging; their results are not checked.
                if (n >= where.app1End) {
                    // Everything the reader reads is there.
                    EXPECT_TRUE(r.ret) << n;
                    EXPECT_EQ(r.IFD0.count(), whole.IFD0.count()) << n;
                    EXPECT_EQ(r.Thumbnail.size(), whole.Thumbnail.size()) << n;
                    // Although the spec writes thumbOrientation 6, Rotate is expected to read 1
                    // for every complete prefix.
                    EXPECT_EQ(r.Rotate, 1) << n;
                }
            }
        }
    }
}

// Each seed file is read by readThumb and then by GetExif on the same object. Every counted
// directory entry takes 12 bytes, so the entries must fit in the stored segment, and the segment
// must fit in the file.
TEST_F(ExifReaderTest, SeedFilesReadWithoutHarm)
{
    for (const NamedFile& f : exifSeedFiles()) {
        exifGPS r = readThumb(f.bytes, true, true);
        r.GetExif();
        EXPECT_LE(r.ifd0Entries().size() * 12, r.segments().size()) << f.name.toStdString();
        EXPECT_LE(r.ifd1Entries().size() * 12, r.segments().size()) << f.name.toStdString();
        EXPECT_LE(r.segments().size(), f.bytes.size()) << f.name.toStdString();
    }
}

// Each row changes one field of a typical spec. thumb is the expected ret of readThumb and ret is
// the expected ret of readExif. For example, an IFD0 pointer of 0xFFFFFFF0 fails both, while a
// huge IFD0 count still reads EXIF but loses the thumbnail.
TEST_F(ExifReaderTest, HostileShapes)
{
    struct Case { const char* what; std::function<void(JpegSpec&)> change; bool ret; bool thumb; };
    const Case cases[] = {
        {"IFD0 beyond the file", [](JpegSpec& s) { s.ifd0Pointer = 0xFFFFFFF0u; }, false, false},
        {"IFD0 count stated huge", [](JpegSpec& s) { s.ifd0Count = 0xFFFF; }, true, false},
        {"Exif pointer beyond", [](JpegSpec& s) { s.exifPointer = 0xFFFFFFF0u; }, true, true},
        {"Exif pointer back to IFD0", [](JpegSpec& s) { s.exifPointer = 8; }, true, true},
        {"GPS pointer back to IFD0", [](JpegSpec& s) { s.gpsPointer = 8; }, true, true},
        {"IFD1 link back to IFD0", [](JpegSpec& s) { s.ifd1Link = 8; }, true, false},
        {"IFD1 link beyond", [](JpegSpec& s) { s.ifd1Link = 0xFFFFFFFFu; }, true, false},
        {"APP1 length cuts the thumbnail", [](JpegSpec& s) { s.app1Length = 200; }, true, false},
        {"text count huge", [](JpegSpec& s) { s.ifd0.append(Tag::ascii(315, "x").withCount(0xFFFFFFFFu).withField(0xFFFFFFF0u)); }, true, true},
        {"rational at the end of 32 bits", [](JpegSpec& s) { s.ifd0.append(Tag::rational(282, 1, 1).withField(0xFFFFFFFCu)); }, true, true},
    };
    for (const Order o : {Order::II, Order::MM}) {
        for (const Case& c : cases) {
            JpegSpec s = JpegSpec::typical(o);
            // Every row starts from a fresh typical spec, so changes from earlier rows never
            // accumulate.
            c.change(s);
            const exifGPS r = readThumb(makeJpeg(s));
            EXPECT_EQ(r.ret, c.thumb) << c.what;
            const exifGPS e = readExif(makeJpeg(s));
            EXPECT_EQ(e.ret, c.ret) << c.what;
        }
    }
}

// A rational whose offset lies far past the segment does not fail the read: both XResolution parts
// read 0.
TEST_F(ExifReaderTest, RationalBeyondTheSegmentReadsZero)
{
    JpegSpec s;
    s.ifd0 = {Tag::rational(282, 72, 1).withField(0xFFFFFFF0u)};
    const exifGPS r = readExif(makeJpeg(s));
    ASSERT_TRUE(r.ret);
    EXPECT_EQ(r.IFD0.doubleValue("XResolutionA"), 0);
    EXPECT_EQ(r.IFD0.doubleValue("XResolutionB"), 0);
}

TEST_F(ExifReaderTest, BytesAfterTheSegmentAreNeverRead)
{
    // An IFD1 whose thumbnail lies after the APP1 segment, in the main image.
    JpegSpec s = JpegSpec::typical();
    // The first build only measures where APP1 ends, so that the thumbnail offset can be placed
    // relative to that point.
    JpegLayout where;
    const QByteArray file = makeJpeg(s, &where);
    // The offset counts from the TIFF header, so app1End - tiffBase + 2 lands two bytes beyond the
    // end of APP1, inside the main image.
    s.thumbOffset = quint32(where.app1End - where.tiffBase + 2);
    s.thumbLength = 100;
    const exifGPS r = readThumb(makeJpeg(s));
    // The thumbnail is refused rather than fetched from bytes outside APP1.
    EXPECT_FALSE(r.ret);
}
