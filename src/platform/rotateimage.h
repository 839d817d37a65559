#pragma once
// Quarter and half turns of pictures. Kept in the lowest library because the
// Exif reader turns thumbnails by their orientation tag with it.

#include <QImage>

namespace Globals {

// A new picture: code 1 a quarter turn clockwise, 2 a half turn, 3 a quarter
// turn anticlockwise. The result always has an alpha channel. A null picture
// or any other code gives a null picture.
QImage gRotateImage(const QImage& picture, int code);

} // namespace Globals
