/*
 * Shows a picture file in the preview. QImageReader reads it only if it is a regular file small
 * enough for the print engine's allocation limit; large pictures are read shrunk to at most
 * kMaxSide, and the result is turned by the quarter-turn code. size_ keeps the file's full size
 * after the turn, while picture_ may be smaller, and scaledPart converts between the two and keeps
 * one scaled result. load calls clear first, so a failed load leaves no earlier picture behind.
 */
#include "print/previewpicture.h"

#include "exif/rotateimage.h"
#include "print/printpicture.h"

#include <QFileInfo>
#include <QImageReader>
#include <QRectF>

namespace {

QSize turnedSize(QSize s, int code)
{
    // Odd codes (1 and 3) swap width and height; load has already brought the code into 0..3.
    return (code & 1) ? s.transposed() : s;
}

} // namespace

PreviewPicture::Status PreviewPicture::load(const QString& path, int code)
{
    clear();
    const QFileInfo fi(path);
    // Only regular files: a FIFO with a picture's name would block the read.
    if (!fi.isFile()) {
        status_ = Status::Missing;
        return status_;
    }
    QImageReader reader(path);
    reader.setAutoTransform(false);
    const QSize full = reader.size();
    // What the engine refuses to print is not previewed either.
    const qint64 limit = qint64(PrintPicture::kAllocationLimitMiB) << 20;
    // Example: 12000 x 12000 pixels x 4 bytes = 576,000,000, above 512 << 20 = 536,870,912, so the
    // picture is refused before any decoding.
    if (full.isValid() && qint64(full.width()) * full.height() * 4 > limit) {
        status_ = Status::Unreadable;
        return status_;
    }
    // Example: 4000 x 3000 is read as 1200 x 900.
    if (full.isValid() && (full.width() > kMaxSide || full.height() > kMaxSide))
        reader.setScaledSize(full.scaled(kMaxSide, kMaxSide, Qt::KeepAspectRatio));
    QImage image = reader.read();
    // An invalid header size is refused even if the read succeeded, because size_ and the scale
    // factors in scaledPart depend on it.
    if (image.isNull() || !full.isValid()) {
        status_ = Status::Unreadable;
        return status_;
    }
    // Brings any code into 0..3: -1 becomes 3 and 5 becomes 1.
    code = ((code % 4) + 4) % 4;
    picture_ = code == 0 ? image.convertToFormat(QImage::Format_ARGB32)
                         : Globals::gRotateImage(image, code);
    size_ = turnedSize(full, code);
    status_ = Status::Ready;
    return status_;
}

void PreviewPicture::clear()
{
    picture_ = QImage();
    size_ = QSize();
    status_ = Status::None;
    cached_ = QImage();
    cachedSource_ = QRect();
    cachedTarget_ = QSize();
}

void PreviewPicture::turn(int step)
{
    if (!isReady())
        return;
    // Any positive step is one turn to the right and anything else one turn to the left.
    const int code = step > 0 ? 1 : 3;
    picture_ = Globals::gRotateImage(picture_, code);
    size_ = size_.transposed();
    cached_ = QImage();
    // cachedTarget_ may keep its old value: a null cached_ alone forces the next scaledPart to
    // recompute.
    cachedSource_ = QRect();
}

const QImage& PreviewPicture::scaledPart(const QRect& source, const QSize& target, qreal dpr)
{
    if (!isReady() || source.isEmpty() || target.isEmpty()) {
        // A static null image gives the caller a reference that stays valid.
        static const QImage none;
        return none;
    }
    if (cached_.isNull() || source != cachedSource_ || target != cachedTarget_ || dpr != cachedDpr_) {
        // The source is in the file's pixels; the kept picture may be smaller.
        const double fx = static_cast<double>(picture_.width()) / size_.width();
        const double fy = static_cast<double>(picture_.height()) / size_.height();
        const QRect inKept = QRectF(source.x() * fx, source.y() * fy, source.width() * fx,
                                    source.height() * fy).toAlignedRect() & picture_.rect();
        // Example: a 300 x 200 target at ratio 2 is scaled to 600 x 400, and the ratio set below
        // draws it back at 300 x 200.
        const QSize device = (QSizeF(target) * dpr).toSize();
        cached_ = picture_.copy(inKept).scaled(device, Qt::IgnoreAspectRatio,
                                               Qt::SmoothTransformation);
        cached_.setDevicePixelRatio(dpr);
        cachedSource_ = source;
        cachedTarget_ = target;
        cachedDpr_ = dpr;
    }
    return cached_;
}
