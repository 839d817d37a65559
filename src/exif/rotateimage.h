#pragma once
// Quarter and half turns of pictures. It lives with the Exif reader, the
// lowest library that needs it, which turns thumbnails by their orientation.

#include <QImage>

namespace Globals {

// A new picture: code 1 a quarter turn clockwise, 2 a half turn, 3 a quarter
// turn anticlockwise. The result always has an alpha channel. A null picture
// or any other code gives a null picture.
QImage gRotateImage(const QImage& picture, int code);

} // namespace Globals
