// Exif sub-directory decoder.
#include "exif/exifgps.h"

void exifGPS::LoadFileIFDexif(ExifStream& s, int order)
{
    Q_UNUSED(s);
    Q_UNUSED(order);
}
