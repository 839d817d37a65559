/*
 * Converts preference flags and colour integers to and from check-box states and colours; for
 * example red 255, green 0, blue 0 is 16711680.
 */
#include "core/conversions.h"

namespace Globals {

int gConvBI(bool state, bool positive)
{
    return state == positive ? 1 : 0;
}

bool gConvIB(qint64 value, bool positive)
{
    return positive ? value >= 1 : value < 1;
}

qint64 gClrCtoI(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    return qint64(rgb.red()) * 65536 + rgb.green() * 256 + rgb.blue();
}

QColor gClrItoC(qint64 value)
{
    const qint64 v = value & 0xFFFFFF;
    return QColor(int(v >> 16), int((v >> 8) & 0xFF), int(v & 0xFF));
}

} // namespace Globals
