#include "exif/exifprobe.h"

#include "exif/exifgps.h"

ExifProbe probeExif(const QString& path)
{
    exifGPS reader;
    reader.fitem = path;
    reader.GetExif();
    ExifProbe out;
    out.hasExif = reader.ret;
    if (!reader.ret)
        return out;
    const qint64 compression = reader.IFD1.intValue(QStringLiteral("Compression"));
    if (!reader.IFD1.hasKey(QStringLiteral("Compression"))) {
        out.hasThumbnail = false;
    } else if (compression == 6) {
        const auto bytes = reader.JpegThumbnailBytes();
        out.hasThumbnail = bytes && !bytes->isEmpty();
    } else if (compression == 1) {
        qint64 w = 0, h = 0;
        out.hasThumbnail = reader.RgbStripBytes(w, h).has_value();
    }
    return out;
}
