// GPS directory decoder.
#include "exif/exifgps.h"

void exifGPS::LoadFileIFDGPS(ExifStream& s, int order)
{
    Q_UNUSED(s);
    Q_UNUSED(order);
}
