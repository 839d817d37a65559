// Segments, TIFF header and directory walks.
#include "exifreadertest.h"

#include <QTemporaryDir>

using namespace fixture;

namespace {

// This is the smallest file the tests accept: one ASCII tag 271 in IFD0, which the reader reports
// under the key "Make".
JpegSpec minimal(Order o = Order::II)
{
    JpegSpec s;
    s.order = o;
    s.ifd0 = {Tag::ascii(271, "Maker")};
    return s;
}

} // namespace

TEST_F(ExifReaderTest, TiffBaseFollowsApp0)
{
    struct Case { bool app0; QByteArray payload; qint64 base; };
    // Without APP0 the base is SOI 2 + APP1 marker 2 + length 2 + six identifier bytes = 12. A
    // 16-byte APP0 adds its marker plus 16, giving 30. A one-byte payload makes an APP0 of length
    // 3, so the base is 12 + 2 + 3 = 17.
    const Case cases[] = {
        {false, {}, 12},
        {true, {}, 30},                     // 16-byte APP0 (length field 0x10)
        {true, QByteArray(1, 'x'), 17},
    };
    for (const Case& c : cases) {
        JpegSpec s = minimal();
        s.app0 = c.app0;
        s.app0Payload = c.payload;
        exifGPS r = readExif(makeJpeg(s));
        EXPECT_TRUE(r.ret);
        EXPECT_EQ(r.offset, c.base);
        EXPECT_EQ(r.IFD0.stringValue("Make"), "Maker");
    }
}

TEST_F(ExifReaderTest, App0OfLengthTwoIsAcceptedBelowTwoRejected)
{
    JpegSpec s = minimal();
    s.app0 = true;
    s.app0Payload = QByteArray(1, 'x');
    // Rewrite as an empty APP0 (length 2) by building it by hand.
    QByteArray empty = QByteArray("\xFF\xD8\xFF\xE0\x00\x02", 6) + makeJpeg(minimal()).mid(2);
    exifGPS r = readExif(empty);
    EXPECT_TRUE(r.ret);
    EXPECT_EQ(r.offset, 16);
    // Lengths 0 and 1 cannot even cover the length field, so both must fail.
    for (quint16 len : {0, 1}) {
        s.app0Length = len;
        EXPECT_FALSE(readExif(makeJpeg(s)).ret) << len;
    }
}

TEST_F(ExifReaderTest, RejectedContainers)
{
    struct Case { const char* what; std::function<void(JpegSpec&)> change; };
    // Each change breaks one check made before IFD0 is walked, and a rejected file must also leave
    // IFD0 empty.
    const Case cases[] = {
        {"APP2 first", [](JpegSpec& s) { s.firstMarker = 0xFFE2; }},
        {"plain TIFF", [](JpegSpec& s) { s.soi = QByteArray("II"); s.firstMarker = 0x2A00; }},
        {"not Exif identifier", [](JpegSpec& s) { s.identifier = QByteArray("http:/", 6); }},
        {"byte-order mark", [](JpegSpec& s) { s.byteOrderMark = QByteArray("JJ"); }},
        {"IFD0 empty", [](JpegSpec& s) { s.ifd0Count = 0; }},
        {"APP1 too short for identifier", [](JpegSpec& s) { s.app1Length = 4; }},
    };
    for (const Case& c : cases) {
        JpegSpec s = minimal();
        c.change(s);
        exifGPS r = readExif(makeJpeg(s));
        EXPECT_FALSE(r.ret) << c.what;
        EXPECT_TRUE(r.IFD0.isEmpty()) << c.what;
    }
}

TEST_F(ExifReaderTest, TwoApp0SegmentsAreRejected)
{
    JpegSpec s = minimal();
    s.app0 = true;
    const QByteArray one = makeJpeg(s);
    // With the default payload, the APP0 is the 18 bytes (marker plus length 16) right after SOI.
    // Inserting this copy after SOI therefore yields two APP0 segments in a row.
    const QByteArray app0 = one.mid(2, 18);
    EXPECT_FALSE(readExif(one.left(2) + app0 + one.mid(2)).ret);
}

TEST_F(ExifReaderTest, AcceptedOddities)
{
    JpegSpec s = minimal();
    s.soi = QByteArray("AB");
    EXPECT_TRUE(readExif(makeJpeg(s)).ret) << "bytes 0-1 not examined";
    s = minimal();
    s.magic = 7;
    EXPECT_TRUE(readExif(makeJpeg(s)).ret) << "TIFF magic not examined";
}

TEST_F(ExifReaderTest, DirectoriesWalkedOnlyWhenPresent)
{
    JpegSpec s = minimal(Order::MM);
    exifGPS r = readExif(makeJpeg(s));
    ASSERT_TRUE(r.ret);
    // The minimal file holds only tag 271, so there is no IFD1 and no Exif or GPS directory to
    // walk, and every table stays empty.
    EXPECT_EQ(ifd1Offset(r), 0);
    EXPECT_TRUE(r.IFD1.isEmpty());
    EXPECT_EQ(r.IFDg_Max, 0);
    EXPECT_TRUE(r.ifdeEntries().isEmpty());

    s = JpegSpec::typical(Order::MM);
    r = readExif(makeJpeg(s));
    ASSERT_TRUE(r.ret);
    EXPECT_EQ(r.IFDg_Max, 5);
    EXPECT_EQ(r.ifdeEntries().size(), s.exif.size());
    EXPECT_EQ(r.IFD1.intValue("Compression"), 6);
}

TEST_F(ExifReaderTest, ReusedReaderStartsOverForEachFile)
{
    exifGPS r;
    r.setSourceBytes(makeJpeg(JpegSpec::typical()));
    r.GetExif();
    ASSERT_TRUE(r.ret);
    ASSERT_GT(r.IFDg_Max, 0);
    // The second file lacks what the first had, so any table or key left over from the typical
    // file would show up here.
    r.setSourceBytes(makeJpeg(minimal()));
    r.GetExif();
    ASSERT_TRUE(r.ret);
    EXPECT_EQ(r.IFDg_Max, 0);
    EXPECT_TRUE(r.ifdgEntries().isEmpty());
    EXPECT_TRUE(r.ifd1Entries().isEmpty());
    EXPECT_TRUE(r.IFD1.isEmpty());
    EXPECT_FALSE(r.IFD0.hasKey("Model"));
}

TEST_F(ExifReaderTest, WorkedEntryExampleInBothOrders)
{
    for (Order o : {Order::II, Order::MM}) {
        JpegSpec s;
        s.order = o;
        s.ifd0 = {Tag::ascii(271, "Maker")};
        // The value field and count are overridden so the raw entry is known: 158 and 6 must come
        // back unchanged in either byte order, with type 2 for ASCII.
        s.ifd0[0].field = 158;
        s.ifd0[0].count = 6;
        exifGPS r = readExif(makeJpeg(s));
        ASSERT_TRUE(r.ret);
        ASSERT_EQ(r.ifd0Entries().size(), 1);
        const IfdEntry e = r.ifd0Entries()[0];
        EXPECT_EQ(e.tag, 271);
        EXPECT_EQ(e.type, 2);
        EXPECT_EQ(e.count, 6u);
        EXPECT_EQ(e.offset, 158u);
    }
}

TEST_F(ExifReaderTest, HugeCountsAndOffsetsStayUnsigned)
{
    JpegSpec s = minimal();
    // The count and field are set to all ones, which as signed 32-bit values would read as -1.
    s.ifd0.append(Tag::longs(700, {0}).withCount(0xFFFFFFFFu).withField(0xFFFFFFFFu));
    exifGPS r = readExif(makeJpeg(s));
    ASSERT_TRUE(r.ret);
    const IfdEntry e = r.ifd0Entries().last();
    EXPECT_EQ(e.count, 0xFFFFFFFFu);
    EXPECT_EQ(e.offset, 0xFFFFFFFFu);
}

TEST_F(ExifReaderTest, OnlyRegularFilesAreOpened)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString good = dir.filePath("a.jpg");
    ASSERT_TRUE(writeJpeg(good, JpegSpec::typical()));
    exifGPS r;
    r.fitem = good;
    r.GetExif();
    EXPECT_TRUE(r.ret);
    // A directory, a missing file, an empty path and a character device must all fail, the last
    // even though it can be read.
    for (const QString& bad : {dir.path(), dir.filePath("missing.jpg"), QString(), QStringLiteral("/dev/zero")}) {
        r.fitem = bad;
        r.GetExif();
        EXPECT_FALSE(r.ret) << bad.toStdString();
    }
}

TEST_F(ExifReaderTest, OnlyTheSegmentsAreHeld)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const bool app0 : {false, true}) {
        JpegSpec s = JpegSpec::typical();
        s.app0 = app0;
        s.mainSize = {800, 600};
        JpegLayout where;
        const QString path = dir.filePath(app0 ? "b.jpg" : "a.jpg");
        ASSERT_TRUE(writeJpeg(path, s, &where));
        exifGPS r;
        r.fitem = path;
        r.GetExif();
        ASSERT_TRUE(r.ret);
        // The held bytes end exactly where APP1 ends, so the 800x600 main image after it is not
        // kept in segments.
        EXPECT_EQ(r.segments().size(), where.app1End);
        EXPECT_EQ(r.segments().declaredEnd(), where.app1End);
    }
}
