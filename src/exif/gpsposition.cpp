/*
 * Reads one file with exifGPS and returns its Latitude2 and Longitude2 values as doubles, plus the
 * bare file name. It returns nothing when the read fails, there is no GPS directory, or either key
 * is missing.
 */
#include "exif/gpsposition.h"

#include "exif/exifgps.h"

#include <QFileInfo>

std::optional<GpsPosition> gpsPositionOf(const QString& path)
{
    exifGPS reader;
    reader.fitem = path;
    reader.GetExif();
    if (!reader.ret || reader.IFDg_Max <= 0)
        return std::nullopt;
    const QString lat = QStringLiteral("Latitude2");
    const QString lon = QStringLiteral("Longitude2");
    if (!reader.IFDg.hasKey(lat) || !reader.IFDg.hasKey(lon))
        return std::nullopt;
    return GpsPosition{reader.IFDg.doubleValue(lat), reader.IFDg.doubleValue(lon), QFileInfo(path).fileName()};
}
