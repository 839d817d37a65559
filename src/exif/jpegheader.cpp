/*
 * Walks the marker segments of a JPEG stream from its SOI marker, skipping fill bytes, markers
 * without a length and every length-prefixed segment, until a start-of-frame header appears. That
 * header's precision, height, width and component count are checked before the size is returned. A
 * scan start, SOI or EOI met first ends the search with no size.
 */
#include "exif/jpegheader.h"

namespace {

// Reads a big-endian 16-bit value from p and p+1; callers keep p+1 inside the array.
quint32 be16(const QByteArray& b, qint64 p)
{
    return (quint32(quint8(b[qsizetype(p)])) << 8) | quint8(b[qsizetype(p + 1)]);
}

bool isFrameMarker(quint8 m)
{
    // SOF0..SOF15 less DHT (C4), JPG (C8) and DAC (CC).
    return m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
}

bool decodable(quint8 m)
{
    return m == 0xC0 || m == 0xC1 || m == 0xC2 || m == 0xC9 || m == 0xCA;
}

} // namespace

QSize jpegFrameSize(const QByteArray& jpeg)
{
    const qint64 n = jpeg.size();
    if (n < 4 || quint8(jpeg[0]) != 0xFF || quint8(jpeg[1]) != 0xD8)
        return {};
    qint64 p = 2;
    while (p + 4 <= n) {
        if (quint8(jpeg[qsizetype(p)]) != 0xFF)
            return {};
        const quint8 m = quint8(jpeg[qsizetype(p + 1)]);
        if (m == 0xFF) {   // fill byte before a marker
            ++p;
            continue;
        }
        if (m == 0x01 || (m >= 0xD0 && m <= 0xD7)) {   // markers without a length
            p += 2;
            continue;
        }
        // The image data or its end before any frame header: no size.
        if (m == 0xD8 || m == 0xD9 || m == 0xDA)
            return {};
        const qint64 len = be16(jpeg, p + 2);
        if (len < 2)
            return {};
        if (isFrameMarker(m)) {
            // The p+10 bound keeps every byte read below, up to the component count at p+9, inside
            // the stream.
            if (len < 8 || p + 2 + 8 > n || !decodable(m))
                return {};
            const int precision = quint8(jpeg[qsizetype(p + 4)]);
            const int h = int(be16(jpeg, p + 5));
            const int w = int(be16(jpeg, p + 7));
            const int components = quint8(jpeg[qsizetype(p + 9)]);
            if (precision != 8 || w == 0 || h == 0
                || (components != 1 && components != 3 && components != 4))
                return {};
            return QSize(w, h);
        }
        // The length counts its own two bytes, so an APP0 segment of length 16 at p=2 moves p to
        // 20.
        p += 2 + len;
    }
    return {};
}
