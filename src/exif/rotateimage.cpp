#include "exif/rotateimage.h"

#include <QTransform>

namespace Globals {

QImage gRotateImage(const QImage& picture, int code)
{
    if (picture.isNull())
        return {};
    qreal degrees = 0;
    switch (code) {
    case 1: degrees = 90; break;
    case 2: degrees = 180; break;
    case 3: degrees = 270; break;
    default: return {};
    }
    // Exact multiples of 90 degrees are plain pixel moves in QImage: no
    // resampling, so every pixel keeps its colour and alpha.
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
    return source.transformed(QTransform().rotate(degrees));
}

} // namespace Globals
