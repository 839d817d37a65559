// Value readers: numbers and texts of directory entries, in the file's byte
// order. Every position goes through the bounds-checked ExifStream.
#include "exif/exifgps.h"
#include "exif/exiftext.h"

namespace {

// Each directory entry is 12 bytes: tag 2, type 2, count 4, then the 4-byte value field at entry
// byte 8. Entries follow the directory's 2-byte count.
constexpr qint64 kEntrySize = 12;

// An out-of-range index gives null, so each reader returns empty or 0 instead of touching the
// list.
const IfdEntry* entryAt(const QList<IfdEntry>& dir, qint64 index)
{
    return (index >= 0 && index < dir.size()) ? &dir[qsizetype(index)] : nullptr;
}

// The value field's bytes in file order.
void fieldBytes(qint64 field, int order, quint32 d[4])
{
    // Undoes an assembly made in the file's order. For 0x12345678, MM gives 0x12, 0x34, 0x56,
    // 0x78, and II gives 0x78, 0x56, 0x34, 0x12.
    const quint32 v = quint32(field);
    const quint32 t3 = v >> 24, t2 = (v >> 16) & 0xFF, t1 = (v >> 8) & 0xFF, t0 = v & 0xFF;
    if (order == kOrderII) {
        d[0] = t0; d[1] = t1; d[2] = t2; d[3] = t3;
    } else {
        d[0] = t3; d[1] = t2; d[2] = t1; d[3] = t0;
    }
}

} // namespace

// ---- shared helpers ----

QString exifGPS::AsciiOf(ExifStream& s, const QList<IfdEntry>& dir, qint64 dirPos,
                         qint64 index) const
{
    const IfdEntry* e = entryAt(dir, index);
    if (!e)
        return {};
    // Four bytes or fewer stand in the entry's own value field.
    const qint64 pos = e->count > 4 ? offset + qint64(e->offset)
                                    : dirPos + 2 + kEntrySize * index + 8;
    // readBytes returns only bytes that exist, so a count running past the buffer yields a shorter
    // text.
    s.seek(pos);
    return exifText(s.readBytes(qint64(e->count)));
}

quint32 exifGPS::LongAt(ExifStream& s, const QList<IfdEntry>& dir, qint64 index, qint64 delta,
                        int order) const
{
    const IfdEntry* e = entryAt(dir, index);
    if (!e)
        return 0;
    // delta picks the element within out-of-line data, such as 4 for a rational's denominator.
    s.seek(offset + qint64(e->offset) + delta);
    return s.read32(order);
}

quint32 exifGPS::ShortAt(ExifStream& s, const QList<IfdEntry>& dir, qint64 index, qint64 delta,
                         int order) const
{
    const IfdEntry* e = entryAt(dir, index);
    if (!e)
        return 0;
    s.seek(offset + qint64(e->offset) + delta);
    return s.read16(order);
}

// ---- per-directory readers ----

QString exifGPS::ByteToASCIIe(ExifStream& s, qint64 i) { return AsciiOf(s, IFDe_Dir, IFDe_Offset, i); }
QString exifGPS::ByteToASCIIg(ExifStream& s, qint64 i) { return AsciiOf(s, IFDg_Dir, IFDg_Offset, i); }

double exifGPS::ByteToLongE(ExifStream& s, qint64 i, qint64 d, int o) { return LongAt(s, IFDe_Dir, i, d, o); }
double exifGPS::ByteToLongG(ExifStream& s, qint64 i, qint64 d, int o) { return LongAt(s, IFDg_Dir, i, d, o); }
double exifGPS::ByteToShortE(ExifStream& s, qint64 i, qint64 d, int o) { return ShortAt(s, IFDe_Dir, i, d, o); }

double exifGPS::ByteToLongES(ExifStream& s, qint64 index, qint64 delta, int order)
{
    // Full 32-bit two's complement: a 24-bit read flips the sign of ordinary values.
    return double(qint32(LongAt(s, IFDe_Dir, index, delta, order)));
}

// ---- value-field readers ----

qint64 exifGPS::ByteOrder(int order, int n, int b0, int b1, int b2, int b3)
{
    // Each argument is masked to its low byte, so a negative or wide int cannot spill into its
    // neighbours.
    return exifByteOrder(order, n, quint32(b0 & 0xFF), quint32(b1 & 0xFF), quint32(b2 & 0xFF),
                         quint32(b3 & 0xFF));
}

qint64 exifGPS::ByteOrderS(int order, int n, int b0, int b1, int b2, int b3)
{
    const qint64 u = ByteOrder(order, n, b0, b1, b2, b3);
    // Only 4-byte values become signed: 0xFFFFFFFF gives -1. A 2-byte value stays unsigned.
    return n == 4 ? qint64(qint32(quint32(u))) : u;
}

qint64 exifGPS::ByteToShort(qint64 field, int order)
{
    // The first SHORT in file order is the low half for II and the high half for MM; an unknown
    // order gives 0.
    const quint32 v = quint32(field);
    if (order == kOrderII)
        return v & 0xFFFF;
    if (order == kOrderMM)
        return v >> 16;
    return 0;
}

qint64 exifGPS::ByteTo3Bit(qint64 field, int order)
{
    // Bits 0 to 6 of the first SHORT's low byte.
    return ByteToShort(field, order) & 0x7F;
}

// An unknown order leaves first and second untouched, so callers must set them beforehand.
void exifGPS::ByteToShortR(qint64 field, int order, qint64& first, qint64& second)
{
    const quint32 v = quint32(field);
    if (order == kOrderII) {
        first = v & 0xFFFF;
        second = v >> 16;
    } else if (order == kOrderMM) {
        first = v >> 16;
        second = v & 0xFFFF;
    }
}

qint64 exifGPS::ByteToChar(qint64 field, int order)
{
    if (order != kOrderII && order != kOrderMM)
        return 0;
    quint32 d[4];
    fieldBytes(field, order, d);
    return d[0];
}

QString exifGPS::ByteToASCIIe2(qint64 field, int order)
{
    if (order != kOrderII && order != kOrderMM)
        return {};
    quint32 d[4];
    fieldBytes(field, order, d);
    QString out;
    // Each byte becomes one character, NUL included, so the result always has four characters.
    for (const quint32 c : d)
        out.append(QChar(char16_t(c)));
    return out;
}

qint64 exifGPS::ByteToLong(qint64 field, int order)
{
    if (order != kOrderII && order != kOrderMM)
        return 0;
    quint32 d[4];
    fieldBytes(field, order, d);
    // The bytes are weighted 1000, 100, 10 and 1 in file order: bytes 0, 2, 3, 0 give 230.
    return qint64(d[0]) * 1000 + d[1] * 100 + d[2] * 10 + d[3];
}
