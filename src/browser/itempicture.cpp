#include "browser/itempicture.h"

#include "exif/exifgps.h"
#include "exif/rotateimage.h"

namespace ItemPicture {

namespace {

QImage turned(const QImage& picture, int code)
{
    return code == 0 ? picture : Globals::gRotateImage(picture, code);
}

} // namespace

QImage render(const ItemRecord& item)
{
    // Orientation first, then the user's turns, as the picture was turned
    // when items held it decoded: the same pixels and the same format.
    const QImage upright = item.jpeg.isEmpty()
        ? item.pict
        : turned(exifGPS::DecodeJpegThumbnail(item.jpeg), item.rotate);
    return turned(upright, item.rot);
}

} // namespace ItemPicture
