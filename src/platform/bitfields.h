#pragma once
// Bit and byte helpers shared by the application and the Exif reader; they
// live in the lowest library so the reader can use them without widgets.

#include <QByteArray>
#include <QtGlobal>

namespace Platform {

// Bits start .. start+count-1 of value, moved down to bit 0. A field that is
// empty or starts outside 0..62 gives 0; a field running past bit 62 is cut there.
qint64 gBitR(qint64 value, int start, int count);

// The bytes as one big-endian unsigned number (first byte most significant);
// an empty string gives 0. Exact up to seven bytes.
qint64 gBinToInt(const QByteArray& bytes);

} // namespace Platform
