/*
 * Runs a full GetExif on a fresh reader and, only when that succeeds, checks whether the
 * thumbnail's bytes can be located inside the segment, without decoding them.
 */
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
    switch (reader.thumbForm()) {
    case exifGPS::ThumbForm::Jpeg: {
        const auto bytes = reader.JpegThumbnailBytes();
        // A JPEG thumbnail counts only when its range exists and holds at least one byte; a strip
        // counts when its size and byte count agree and it lies inside the segment.
        out.hasThumbnail = bytes && !bytes->isEmpty();
        break;
    }
    case exifGPS::ThumbForm::Strip: {
        qint64 w = 0, h = 0;
        out.hasThumbnail = reader.RgbStripBytes(w, h).has_value();
        break;
    }
    case exifGPS::ThumbForm::None:
        out.hasThumbnail = false;
        break;
    }
    return out;
}
