/*
 * Reads a listed picture for printing in one decode. The path must exist and be a regular file;
 * the process-wide QImageReader allocation limit is raised when it is lower than
 * kAllocationLimitMiB; and the size in the header is checked against that limit before decoding.
 * The status tells the engine which message to give. prepare then shrinks the picture to the size
 * drawn and turns it.
 */
#include "print/printpicture.h"

#include "exif/rotateimage.h"

#include <QFileInfo>
#include <QImageReader>

namespace {

PrintPicture failed(PrintPicture::Status status)
{
    PrintPicture p;
    p.status = status;
    return p;
}

bool turns(int rotate)
{
    return rotate >= 1 && rotate <= 3;
}

} // namespace

PrintPicture PrintPicture::load(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return failed(Status::Missing);
    // An existing path that is not a regular file counts as unreadable, not missing.
    if (!info.isFile())
        return failed(Status::Unreadable);   // a FIFO or device would block

    // This only ever raises the limit: a higher limit set elsewhere is kept.
    if (QImageReader::allocationLimit() < kAllocationLimitMiB)
        QImageReader::setAllocationLimit(kAllocationLimitMiB);
    QImageReader reader(path);
    reader.setAutoTransform(false);
    const QSize size = reader.size();
    if (!size.isValid())
        return failed(Status::Unreadable);
    // Four bytes per pixel: 10000 x 10000 = 400,000,000 bytes passes, 12000 x 12000 = 576,000,000
    // does not.
    if (qint64(size.width()) * size.height() * 4 > qint64(kAllocationLimitMiB) * 1024 * 1024)
        return failed(Status::OutOfMemory);

    PrintPicture p;
    p.image = reader.read();
    if (p.image.isNull())
        return failed(Status::Unreadable);
    p.status = Status::Ok;
    return p;
}

QSize PrintPicture::turnedSize(QSize size, int rotate)
{
    return rotate == 1 || rotate == 3 ? size.transposed() : size;
}

QImage PrintPicture::prepare(const QImage& picture, int rotate, QSize drawn)
{
    QImage image = picture;
    // drawn is in the turned orientation; a left or right turn swaps it back, for example 500 x
    // 700 becomes 700 x 500, so the shrink happens before the turn.
    const QSize before = turnedSize(drawn, rotate);   // drawn size as the file lies
    // The picture is shrunk only when both sides are larger; drawn was fitted from this picture,
    // so ignoring the aspect distorts it by no more than truncation.
    if (!before.isEmpty() && image.width() > before.width() && image.height() > before.height())
        image = image.scaled(before, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (image.isNull())
        return {};
    if (!turns(rotate))
        return image;
    // Checked before the turn, which adds an alpha channel.
    const bool opaque = !image.hasAlphaChannel();
    image = Globals::gRotateImage(image, rotate);
    // The turn adds an alpha channel; without it an opaque picture goes to
    // the printer smaller and faster.
    if (opaque && !image.isNull())
        image = image.convertToFormat(QImage::Format_RGB32);
    return image;
}
