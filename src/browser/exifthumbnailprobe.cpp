#include "browser/exifthumbnailprobe.h"

#include "exif/exifprobe.h"

bool ExifThumbnailProbe::yieldsThumbnail(const QString& file, bool noThumb) const
{
    const ExifProbe p = probeExif(file);
    // With the placeholder preference on, Exif data alone gives a grid item.
    return p.hasThumbnail || (noThumb && p.hasExif);
}
