/*
 * Extracts bit fields from a 64-bit value and reads byte strings as big-endian numbers, using
 * unsigned arithmetic for the shifts.
 */
#include "platform/bitfields.h"

#include <algorithm>

namespace Platform {

qint64 gBitR(qint64 value, int start, int count)
{
    if (count <= 0 || start < 0 || start > 62)
        return 0;
    // end is capped at 63, so no shift reaches 64. For example, start 4 and count 3 give a mask of
    // bits 4 to 6, and value 0x70 yields 7.
    const int end = std::min(start + count, 63);
    const quint64 mask = ((quint64(1) << end) - 1) & ~((quint64(1) << start) - 1);
    return qint64((quint64(value) & mask) >> start);
}

qint64 gBinToInt(const QByteArray& bytes)
{
    quint64 sum = 0;
    // Each byte shifts the earlier ones up by 8 bits; bytes beyond eight push the first ones out.
    for (const char c : bytes)
        sum = (sum << 8) | quint8(c);
    return qint64(sum);
}

} // namespace Platform
