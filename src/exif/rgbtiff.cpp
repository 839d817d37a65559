/*
 * Builds a little-endian baseline TIFF in memory. It holds an 8-byte header, one 13-entry
 * directory at offset 8, the out-of-line values that directory points to, and then the caller's
 * strip unchanged. All positions are constants computed up front, so the directory can name
 * offsets before the bytes behind them are written. The writing order below must therefore match
 * those constants byte for byte.
 */
#include "exif/rgbtiff.h"

#include <QtEndian>

#include <array>

namespace {

// Two little-endian bytes, the byte order that the "II" header declares.
void put16(QByteArray& b, quint16 v)
{
    char c[2];
    qToLittleEndian(v, c);
    b.append(c, 2);
}

void put32(QByteArray& b, quint32 v)
{
    char c[4];
    qToLittleEndian(v, c);
    b.append(c, 4);
}

struct Entry {
    quint16 tag, type;
    quint32 count, value;
};

} // namespace

QByteArray makeRgbTiff(const QByteArray& strip, quint32 width, quint32 height)
{
    constexpr quint16 kShort = 3, kLong = 4, kRational = 5;
    constexpr quint32 kIfdPos = 8;
    constexpr int kEntries = 13;
    // Directory, then its out-of-line values, then the strip.
    constexpr quint32 kBitsPos = kIfdPos + 2 + 12 * kEntries + 4;
    constexpr quint32 kXResPos = kBitsPos + 6 + 2;   // keep word alignment
    constexpr quint32 kYResPos = kXResPos + 8;
    // Worked: kBitsPos = 8 + 2 + 12*13 + 4 = 170; the three bits values end at 176, two padding
    // bytes give kXResPos 178, then kYResPos 186 and kStripPos 194.
    constexpr quint32 kStripPos = kYResPos + 8;
    const quint32 n = quint32(strip.size());

    const std::array<Entry, kEntries> entries{{
        {256, kLong, 1, width},
        {257, kLong, 1, height},
        {258, kShort, 3, kBitsPos},
        {259, kShort, 1, 1},           // no compression
        {262, kShort, 1, 2},           // RGB
        {273, kLong, 1, kStripPos},
        {277, kShort, 1, 3},
        {278, kLong, 1, height},
        {279, kLong, 1, n},
        {282, kRational, 1, kXResPos},
        {283, kRational, 1, kYResPos},
        {284, kShort, 1, 1},           // chunky
        {296, kShort, 1, 2},           // inches
    }};

    QByteArray out("II");
    put16(out, 42);
    put32(out, kIfdPos);
    put16(out, kEntries);
    for (const Entry& e : entries) {
        put16(out, e.tag);
        put16(out, e.type);
        put32(out, e.count);
        // A SHORT stands in the first two bytes of the field.
        if (e.type == kShort && e.count == 1) {
            put16(out, quint16(e.value));
            put16(out, 0);
        } else {
            // LONG values fill the field as they are; the count-3 SHORT and the rationals do not
            // fit, so the field holds their offset (kBitsPos, kXResPos, kYResPos).
            put32(out, e.value);
        }
    }
    // Next-directory offset 0, as this is the only directory; what follows must land exactly at
    // kBitsPos, kXResPos, kYResPos and kStripPos.
    put32(out, 0);
    for (int i = 0; i < 3; ++i)
        put16(out, 8);
    // Padding that moves the rationals from 176 to kXResPos 178.
    put16(out, 0);
    for (int i = 0; i < 2; ++i) {
        // 72 over 1 for X, then for Y; tag 296 makes the unit inches.
        put32(out, 72);
        put32(out, 1);
    }
    out.append(strip);
    return out;
}
