// Value readers: byte assembly, value-field readers, offset readers.
#include "exifreadertest.h"

#include <QtEndian>

namespace {

// Short names for the byte-order values passed as the order argument.
constexpr int II = kOrderII;
constexpr int MM = kOrderMM;

// The value field as the walk assembles it from four bytes in file order.
qint64 field(int order, quint8 b0, quint8 b1, quint8 b2, quint8 b3)
{
    return exifByteOrder(order, 4, b0, b1, b2, b3);
}

} // namespace

TEST_F(ExifReaderTest, ByteOrderAssembly)
{
    // II assembles little-endian and MM big-endian; a length other than 2 or 4, or an order that
    // is neither, gives 0.
    EXPECT_EQ(ByteOrder(II, 2, 0x34, 0x12, 0, 0), 0x1234);
    EXPECT_EQ(ByteOrder(MM, 2, 0x12, 0x34, 0, 0), 0x1234);
    EXPECT_EQ(ByteOrder(II, 4, 0xFF, 0xFF, 0xFF, 0xFF), 4294967295LL);
    EXPECT_EQ(ByteOrder(MM, 4, 0x01, 0x02, 0x03, 0x04), 0x01020304);
    EXPECT_EQ(ByteOrder(MM, 3, 1, 2, 3, 4), 0);
    EXPECT_EQ(ByteOrder(0x4A4A, 2, 1, 2, 0, 0), 0);
}

TEST_F(ExifReaderTest, SignedAssemblyIsFull32BitTwosComplement)
{
    // The sign comes from bit 31 of all four bytes: MM FF FF FF 9C is 0xFFFFFF9C, which as 32-bit
    // two's complement is -100.
    struct Case { int order; quint8 b[4]; qint64 want; };
    const Case cases[] = {
        {MM, {0xFF, 0xFF, 0xFF, 0xFF}, -1},
        {MM, {0x00, 0x00, 0x00, 0x64}, 100},
        {MM, {0xFF, 0xFF, 0xFF, 0x9C}, -100},
        {MM, {0x7F, 0xFF, 0xFF, 0xFF}, 2147483647},    // a 24-bit read gave -1
        {MM, {0x00, 0x80, 0x00, 0x00}, 8388608},       // a 24-bit read gave -8388608
        {II, {0x00, 0x00, 0x00, 0x80}, -2147483648LL},
        {II, {0xFE, 0xFF, 0xFF, 0xFF}, -2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ByteOrderS(c.order, 4, c.b[0], c.b[1], c.b[2], c.b[3]), c.want);
    // A two-byte read is not sign-extended, so FF FF gives 65535.
    EXPECT_EQ(ByteOrderS(II, 2, 0xFF, 0xFF, 0, 0), 65535);
}

TEST_F(ExifReaderTest, FieldReadersInBothOrders)
{
    for (const int o : {II, MM}) {
        // File bytes 00 0A 00 14 (MM) / 0A 00 14 00 (II): SHORTs 10 and 20.
        const qint64 f = o == MM ? field(o, 0x00, 0x0A, 0x00, 0x14) : field(o, 0x0A, 0x00, 0x14, 0x00);
        // ByteToShort gives the first SHORT in file order, and ByteToShortR writes both SHORTs
        // into its out arguments.
        EXPECT_EQ(ByteToShort(f, o), 10);
        qint64 a = -1, b = -1;
        ByteToShortR(f, o, a, b);
        EXPECT_EQ(a, 10);
        EXPECT_EQ(b, 20);
        EXPECT_EQ(ByteToChar(field(o, 7, 1, 2, 3), o), 7);
        EXPECT_EQ(ByteToASCIIe2(field(o, '0', '2', '2', '0'), o), QStringLiteral("0220"));
        // ByteToLong weights the four bytes by 1000, 100, 10 and 1: 1, 2, 3, 0 gives 1230, and
        // '0', '2', '2', '0' (48, 50, 50, 48) gives 48000 + 5000 + 500 + 48 = 53548.
        EXPECT_EQ(ByteToLong(field(o, 1, 2, 3, 0), o), 1230);
        EXPECT_EQ(ByteToLong(field(o, 2, 2, 0, 0), o), 2200);
        EXPECT_EQ(ByteToLong(field(o, '0', '2', '2', '0'), o), 53548);
        // Unlike the text readers below, ByteToASCIIe2 keeps NUL bytes, so "A" and three NULs make
        // four characters.
        EXPECT_EQ(ByteToASCIIe2(field(o, 'A', 0, 0, 0), o).size(), 4);
    }
    // ByteTo3Bit takes the low seven bits of the first SHORT: 0xC7 & 0x7F = 71 and 0x180 & 0x7F =
    // 0. For MM, that SHORT sits in the upper half of the field.
    EXPECT_EQ(ByteTo3Bit(0x00C7, II), 71);
    EXPECT_EQ(ByteTo3Bit(0x0180, II), 0);
    EXPECT_EQ(ByteTo3Bit(qint64(0x00C7) << 16, MM), 71);
}

TEST_F(ExifReaderTest, UnknownOrderGivesNothing)
{
    qint64 a = 5, b = 6;
    // With an unknown order, ByteToShortR leaves its out arguments untouched.
    ByteToShortR(0x12345678, 0, a, b);
    EXPECT_EQ(a, 5);
    EXPECT_EQ(b, 6);
    EXPECT_EQ(ByteToShort(0x12345678, 0), 0);
    EXPECT_EQ(ByteToASCIIe2(0x30323230, 0), QString());
    EXPECT_EQ(ByteToLong(0x01020300, 0), 0);
}

TEST_F(ExifReaderTest, OffsetReadersAtValuePosition)
{
    // Base 10; values at base + 20: LONG 72, LONG 0xFFFFFFFF, SHORTs 1..4.
    for (const int o : {II, MM}) {
        QByteArray bytes(64, '\0');
        auto put32 = [&](int p, quint32 v) {
            if (o == II) qToLittleEndian(v, bytes.data() + p); else qToBigEndian(v, bytes.data() + p);
        };
        auto put16 = [&](int p, quint16 v) {
            if (o == II) qToLittleEndian(v, bytes.data() + p); else qToBigEndian(v, bytes.data() + p);
        };
        put32(30, 72);
        put32(34, 0xFFFFFFFFu);
        for (int i = 0; i < 4; ++i)
            put16(38 + 2 * i, quint16(i + 1));
        put32(46, quint32(-2));
        exifGPS r;
        ExifStream s(bytes, bytes.size());
        // Each entry holds tag, type, count and value offset. The readers take an entry index and
        // a byte offset and read at base 10 + value offset + byte offset: entry 0 at 10 + 20 + 4 =
        // 34 holds 0xFFFFFFFF, read unsigned as 4294967295. Entry 1 with byte offset 6 reads the
        // fourth SHORT at 44, which is 4.
        const QList<IfdEntry> dir = {IfdEntry{282, 5, 1, 20}, IfdEntry{258, 3, 3, 28}, IfdEntry{37380, 10, 1, 36}};
        // The same entries go to IFD0 and Exif, so readers of either directory see the same
        // positions; the last argument is the base, 10.
        setDir(r, Dir::Ifd0, dir, 0, 10);
        setDir(r, Dir::Exif, dir, 0, 10);
        EXPECT_EQ(long0(r, s, 0, 0, o), 72.0);
        EXPECT_EQ(long0(r, s, 0, 4, o), 4294967295.0);
        EXPECT_EQ(short0(r, s, 1, 0, o), 1.0);
        EXPECT_EQ(shortE(r, s, 1, 6, o), 4.0);
        // The value at 46 is -2 stored as unsigned 32 bits, and longES reads it back signed.
        EXPECT_EQ(longES(r, s, 2, 0, o), -2.0);
        // An unknown order, an entry index past the directory's three entries, or a position past
        // the 64 bytes all read as 0.
        EXPECT_EQ(long0(r, s, 0, 0, 0), 0.0) << "unknown order";
        EXPECT_EQ(long0(r, s, 7, 0, o), 0.0) << "index outside the directory";
        EXPECT_EQ(long0(r, s, 0, 1000, o), 0.0) << "past the end reads zero";
    }
}

TEST_F(ExifReaderTest, TextReaderInlineAndAtPosition)
{
    // Directory at 0 with its entries; the first entry's value field at 10..13.
    // Text bytes stand in file order, so the byte order plays no part.
    QByteArray bytes(64, '\0');
    bytes.replace(10, 3, QByteArray("00\0", 3));
    bytes.replace(40, 9, QByteArray("AB\0CDE\0\0\0", 9));
    exifGPS r;
    ExifStream s(bytes, bytes.size());
    setDir(r, Dir::Ifd1, {IfdEntry{0x9290, 2, 3, 0}, IfdEntry{270, 2, 9, 40}, IfdEntry{270, 2, 0, 40},
                         IfdEntry{270, 2, 0xFFFFFFFFu, 40}}, 0, 0);
    // Entry 0's value field is bytes 10 to 13, holding "00" and a NUL that is dropped.
    EXPECT_EQ(ascii1(r, s, 0), QStringLiteral("00")) << "count <= 4: own field";
    EXPECT_EQ(ascii1(r, s, 1), QStringLiteral("ABCDE")) << "NULs dropped wherever they stand";
    // A count of 0 gives an empty string.
    EXPECT_EQ(ascii1(r, s, 2), QString());
    EXPECT_EQ(ascii1(r, s, 3), QStringLiteral("ABCDE")) << "count capped to what remains";
}

TEST_F(ExifReaderTest, TextBytesAsUtf8WhenValidElseOnePerByte)
{
    QByteArray bytes(32, '\0');
    bytes.replace(0, 7, QByteArray("caf\xC3\xA9\0\0", 7));
    bytes.replace(16, 5, QByteArray("\xE9t\xE9\0\0", 5));
    exifGPS r;
    ExifStream s(bytes, bytes.size());
    setDir(r, Dir::Exif, {IfdEntry{270, 2, 7, 0}, IfdEntry{270, 2, 5, 16}}, 0, 0);
    // Valid UTF-8 is decoded as UTF-8; "\xE9t\xE9" is not valid UTF-8, so each byte becomes one
    // character, giving "été".
    EXPECT_EQ(asciie(r, s, 0), QStringLiteral("café"));
    EXPECT_EQ(asciie(r, s, 1), QStringLiteral("été"));
}
