/*
 * Typed reads over value(). An absent key yields an invalid QVariant whose conversion fails, so
 * the read returns 0, 0.0 or an empty string.
 */
#include "exif/exifdict.h"

#include <cmath>

qint64 ExifDict::intValue(const QString& key) const
{
    const QVariant v = value(key);
    if (v.typeId() == QMetaType::Double) {
        // A non-finite double has no integer value; never convert it.
        const double d = v.toDouble();
        // 9.2e18 lies just below 2^63, so the cast stays inside qint64 range.
        if (!std::isfinite(d) || std::fabs(d) >= 9.2e18)
            return 0;
        return qint64(d);
    }
    bool ok = false;
    const qint64 i = v.toLongLong(&ok);
    return ok ? i : 0;
}

double ExifDict::doubleValue(const QString& key) const
{
    bool ok = false;
    const double d = value(key).toDouble(&ok);
    return ok ? d : 0.0;
}

QString ExifDict::stringValue(const QString& key) const
{
    const QVariant v = value(key);
    return v.isValid() ? v.toString() : QString();
}
