#include "exif/rotateimage.h"

#include <QTransform>

QImage rotateQuarterTurns(const QImage& picture, int code)
{
    if (picture.isNull() || code < 1 || code > 3)
        return picture;
    return picture.transformed(QTransform().rotate(90.0 * code));
}
