#pragma once
// Bounds-checked read cursor over the Exif segments held in memory.
// Positions are file positions (byte 0 = first byte of the file) in 64-bit
// arithmetic. A read outside the held bytes yields zero and still advances,
// so a hostile position or count can neither fail a read nor run past the
// buffer; nothing here allocates more than the buffer holds.

#include <QByteArray>
#include <QtGlobal>

#include <limits>

// Byte-order codes of the TIFF header ("II" and "MM" read big-endian).
inline constexpr int kOrderII = 0x4949;   // 18761, little-endian
inline constexpr int kOrderMM = 0x4D4D;   // 19789, big-endian

// Assembles n (2 or 4) bytes given in file order into an unsigned number;
// any other order or n gives 0.
constexpr quint32 exifByteOrder(int order, int n, quint32 b0, quint32 b1, quint32 b2 = 0,
                                quint32 b3 = 0)
{
    if (order == kOrderII) {
        if (n == 2)
            return b0 | (b1 << 8);
        if (n == 4)
            return b0 | (b1 << 8) | (b2 << 16) | (b3 << 24);
    } else if (order == kOrderMM) {
        if (n == 2)
            return (b0 << 8) | b1;
        if (n == 4)
            return (b0 << 24) | (b1 << 16) | (b2 << 8) | b3;
    }
    return 0;
}

class ExifStream {
public:
    ExifStream() = default;
    // bytes: what could be read of the file; declaredEnd: where the segments
    // end by their own length fields (beyond bytes.size() for a cut file).
    ExifStream(QByteArray bytes, qint64 declaredEnd);

    qint64 size() const { return qint64(data_.size()); }
    qint64 declaredEnd() const { return declaredEnd_; }
    const QByteArray& data() const { return data_; }

    qint64 pos() const { return pos_; }
    void seek(qint64 p) { pos_ = p; }

    quint8 byteAt(qint64 p) const
    {
        return (p >= 0 && p < size()) ? quint8(data_[qsizetype(p)]) : 0;
    }
    quint8 readByte()
    {
        const quint8 b = byteAt(pos_);
        if (pos_ < std::numeric_limits<qint64>::max())
            ++pos_;
        return b;
    }
    quint32 read16(int order);
    quint32 read32(int order);

    // True when [p, p + n) lies within [0, limit); n and p are checked
    // without overflow.
    static bool rangeWithin(qint64 p, qint64 n, qint64 limit)
    {
        return p >= 0 && n >= 0 && p <= limit && n <= limit - p;
    }
    // The bytes of [p, p + n) that exist; never more than the buffer holds.
    QByteArray bytesAt(qint64 p, qint64 n) const;
    // As bytesAt at the cursor, which then moves on by n.
    QByteArray readBytes(qint64 n);
    // Hands the buffer over (for its storage to be used again) and leaves
    // the stream empty.
    QByteArray takeData()
    {
        declaredEnd_ = 0;
        pos_ = 0;
        return std::move(data_);
    }

private:
    QByteArray data_;
    qint64 declaredEnd_ = 0;
    qint64 pos_ = 0;
};
