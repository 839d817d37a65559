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

} // namespace

PrintPicture PrintPicture::load(const QString& path, int rotate)
{
    const QFileInfo info(path);
    if (!info.exists())
        return failed(Status::Missing);
    if (!info.isFile())
        return failed(Status::Unreadable);   // a FIFO or device would block

    if (QImageReader::allocationLimit() < kAllocationLimitMiB)
        QImageReader::setAllocationLimit(kAllocationLimitMiB);
    QImageReader reader(path);
    reader.setAutoTransform(false);
    const QSize size = reader.size();
    if (!size.isValid())
        return failed(Status::Unreadable);
    if (qint64(size.width()) * size.height() * 4 > qint64(kAllocationLimitMiB) * 1024 * 1024)
        return failed(Status::OutOfMemory);

    PrintPicture p;
    p.image = reader.read();
    if (p.image.isNull())
        return failed(Status::Unreadable);
    const bool opaque = !p.image.hasAlphaChannel();
    if (rotate >= 1 && rotate <= 3) {
        p.image = Globals::gRotateImage(p.image, rotate);
        if (p.image.isNull())
            return failed(Status::OutOfMemory);
    }
    // The turn adds an alpha channel; without it an opaque picture goes to
    // the printer smaller and faster.
    if (opaque && p.image.hasAlphaChannel())
        p.image = p.image.convertToFormat(QImage::Format_RGB32);
    if (p.image.isNull())
        return failed(Status::OutOfMemory);
    p.status = Status::Ok;
    return p;
}
