#include "browser/exifthumbnailprobe.h"

#include "exif/exifgps.h"

bool ExifThumbnailProbe::yieldsThumbnail(const QString& file, bool noThumb) const
{
    // Located bytes are not yet a picture: a thumbnail that does not decode
    // or is too large shows nothing in the grid, and must not mark the
    // folder. The walk stops at the first success, so a folder of pictures
    // costs one small decode.
    exifGPS reader;
    reader.NoThumb = noThumb;
    reader.fitem = file;
    reader.GetThumbNail();
    return reader.ret && !reader.Thumbnail.isNull();
}
