// Value readers of the GPS directory over hand-laid bytes.
#include "exifreadertest.h"

namespace {

constexpr int kOrders[] = {kOrderII, kOrderMM};

// A buffer with the TIFF base at `base`, a GPS directory of `entries` at
// base + 8 (count word, then 12-byte entries) and `data` at base + 100.
struct GpsBytes {
    QByteArray bytes;
    qint64 base;
    qint64 dirPos;
};

GpsBytes layOut(qint64 base, const QList<QByteArray>& valueFields, const QByteArray& data)
{
    GpsBytes g{QByteArray(int(base + 100), '\0') + data, base, base + 8};
    for (qsizetype i = 0; i < valueFields.size(); ++i)
        g.bytes.replace(qsizetype(g.dirPos + 2 + 12 * i + 8), 4, valueFields[i].leftJustified(4, '\0', true));
    return g;
}

} // namespace

TEST_F(ExifReaderTest, GpsLongIsUnsignedInEitherOrder)
{
    const QByteArray data("\x00\x00\x01\x00\xFF\xFF\xFF\xFF", 8);
    for (const qint64 base : {12, 30}) {   // with or without an APP0 before the Exif data
        const GpsBytes g = layOut(base, {}, data);
        ExifStream s(g.bytes, g.bytes.size());
        exifGPS r;
        setDir(r, Dir::Gps, {IfdEntry{2, 5, 3, 100}}, g.dirPos, base);
        EXPECT_EQ(longG(r, s, 0, 0, kOrderII), 65536.0);
        EXPECT_EQ(longG(r, s, 0, 0, kOrderMM), 256.0);
        for (const int order : kOrders)
            EXPECT_EQ(longG(r, s, 0, 4, order), 4294967295.0);
        EXPECT_EQ(longG(r, s, 0, 0, 0x1234), 0.0);
        // Past the end of the held bytes, and an index that is not there.
        setDir(r, Dir::Gps, {IfdEntry{2, 5, 3, 0xFFFFFFFCu}}, g.dirPos, base);
        EXPECT_EQ(longG(r, s, 0, 0, kOrderII), 0.0);
        EXPECT_EQ(longG(r, s, 1, 0, kOrderII), 0.0);
    }
}

TEST_F(ExifReaderTest, GpsAsciiDropsNulsAndStaysInTheBuffer)
{
    struct Case {
        const char* what;
        quint32 count;
        QByteArray field;   // inline value, or empty: the value is at base + 100
        const char* text;
    };
    const Case cases[] = {
        {"datum at its offset", 7, {}, "WGS-84"},
        {"NULs inside", 6, {}, "ABCD"},
        {"one digit inline", 2, QByteArray("5\0", 2), "5"},
        {"count 0", 0, QByteArray("5\0", 2), ""},
        {"huge count", 0xFFFFFFFFu, {}, "WGS-84"},
    };
    for (const Case& c : cases) {
        const QByteArray data = QByteArray(c.what) == "NULs inside" ? QByteArray("AB\0CD\0", 6)
                                                                   : QByteArray("WGS-84\0", 7);
        const bool inlineValue = !c.field.isEmpty();
        const GpsBytes g = layOut(12, {inlineValue ? c.field : QByteArray()}, data);
        ExifStream s(g.bytes, g.bytes.size());
        exifGPS r;
        setDir(r, Dir::Gps, {IfdEntry{18, 2, c.count, inlineValue ? 0x35000000u : 100u}}, g.dirPos, 12);
        EXPECT_EQ(asciig(r, s, 0), QString::fromLatin1(c.text)) << c.what;
    }
}

TEST_F(ExifReaderTest, GpsCharIsTheFirstByteInFileOrder)
{
    EXPECT_EQ(ByteToChar(0x12345678, kOrderII), 120);
    EXPECT_EQ(ByteToChar(0x12345678, kOrderMM), 18);
    EXPECT_EQ(ByteToChar(0x0000004E, kOrderII), 78);   // "N" in a little-endian file
    EXPECT_EQ(ByteToChar(0x4E000000, kOrderMM), 78);   // and in a big-endian one
    EXPECT_EQ(ByteToChar(0x4E4E4E4E, 0x1234), 0);
}
