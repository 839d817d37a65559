/*
 * Builds the multi-byte reads from readByte, so every byte past the buffer reads as zero and the
 * cursor still moves. bytesAt clips a requested range to the held bytes, and readBytes advances by
 * the full requested count whatever it got back, keeping later reads at the positions the file
 * describes.
 */
#include "exif/exifstream.h"

#include <limits>
#include <utility>

ExifStream::ExifStream(QByteArray bytes, qint64 declaredEnd)
    : data_(std::move(bytes)), declaredEnd_(declaredEnd)
{
}

quint32 ExifStream::read16(int order)
{
    const quint32 b0 = readByte();
    const quint32 b1 = readByte();
    return exifByteOrder(order, 2, b0, b1);
}

quint32 ExifStream::read32(int order)
{
    const quint32 b0 = readByte();
    const quint32 b1 = readByte();
    const quint32 b2 = readByte();
    const quint32 b3 = readByte();
    return exifByteOrder(order, 4, b0, b1, b2, b3);
}

QByteArray ExifStream::bytesAt(qint64 p, qint64 n) const
{
    // The last test keeps p + n from overflowing below; a non-positive count or a start past the
    // buffer gives an empty result.
    if (n <= 0 || p >= size() || p > std::numeric_limits<qint64>::max() - n)
        return {};
    // A negative start is clipped to 0: p = -2, n = 5 yields bytes 0 to 2.
    const qint64 from = qMax<qint64>(p, 0);
    const qint64 to = qMin(p + n, size());
    if (to <= from)
        return {};
    return data_.mid(qsizetype(from), qsizetype(to - from));
}

QByteArray ExifStream::readBytes(qint64 n)
{
    QByteArray out = bytesAt(pos_, n);
    // Saturates at the largest position instead of wrapping, so a huge count cannot turn the
    // cursor negative.
    if (n > 0)
        pos_ = (pos_ > std::numeric_limits<qint64>::max() - n) ? std::numeric_limits<qint64>::max()
                                                                  : pos_ + n;
    return out;
}
