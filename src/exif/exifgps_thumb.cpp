// Embedded thumbnail into a picture, decoded from memory: no work files, so
// concurrent readers can never hand one picture another's thumbnail.
#include "exif/exifgps.h"
#include "exif/jpegheader.h"
#include "exif/rotateimage.h"

#include <QBuffer>
#include <QColor>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>

namespace {

// An Exif thumbnail is small; a JPEG that claims more is refused before
// its pixels are allocated.
constexpr qint64 kMaxThumbPixels = 2048 * 2048;

QImage decodeJpeg(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return {};
    // Compression 6 says JPEG: other decoders are never offered these bytes.
    QImageReader reader(&buffer, "jpeg");
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.size();
    if (!size.isValid() || qint64(size.width()) * size.height() > kMaxThumbPixels)
        return {};
    return reader.read();
}

} // namespace

exifGPS::ThumbForm exifGPS::thumbForm() const
{
    const QString key = QStringLiteral("Compression");
    if (!IFD1.hasKey(key))
        return ThumbForm::None;
    switch (IFD1.intValue(key)) {
    case 6:
        return ThumbForm::Jpeg;
    case 1:
        return ThumbForm::Strip;
    default:
        return ThumbForm::None;
    }
}

std::optional<QByteArray> exifGPS::JpegThumbnailBytes() const
{
    const QString posKey = QStringLiteral("JPEGInterchangeFormat");
    const QString lenKey = QStringLiteral("JPEGInterchangeFormatLength");
    if (!IFD1.hasKey(posKey) || !IFD1.hasKey(lenKey))
        return std::nullopt;
    const qint64 pos = offset + IFD1.intValue(posKey);
    const qint64 len = IFD1.intValue(lenKey);
    // Outside the segment there is no thumbnail, only other bytes.
    if (len <= 0 || !ExifStream::rangeWithin(pos, len, seg_.declaredEnd()))
        return std::nullopt;
    return seg_.bytesAt(pos, len);
}

std::optional<QByteArray> exifGPS::RgbStripBytes(qint64& width, qint64& height) const
{
    const QString planarKey = QStringLiteral("PlanarConfiguration");
    // Absent means chunky, as TIFF defines.
    if (IFD1.hasKey(planarKey) && IFD1.intValue(planarKey) != 1)
        return std::nullopt;
    for (const char* key : {"ImageWidth", "ImageLength", "StripOffsets", "StripByteCounts"})
        if (!IFD1.hasKey(QString::fromLatin1(key)))
            return std::nullopt;
    const qint64 w = IFD1.intValue(QStringLiteral("ImageWidth"));
    const qint64 h = IFD1.intValue(QStringLiteral("ImageLength"));
    const qint64 n = IFD1.intValue(QStringLiteral("StripByteCounts"));
    // w * h * 3 == n, worked by division so that no product can overflow.
    if (w <= 0 || h <= 0 || n <= 0 || n % 3 != 0 || (n / 3) % w != 0 || (n / 3) / w != h)
        return std::nullopt;
    const qint64 pos = offset + IFD1.intValue(QStringLiteral("StripOffsets"));
    if (!ExifStream::rangeWithin(pos, n, seg_.declaredEnd()))
        return std::nullopt;
    QByteArray strip = seg_.bytesAt(pos, n);
    // A file cut inside the strip: the missing bytes count as 0 (black).
    strip.append(qsizetype(n - strip.size()), '\0');
    width = w;
    height = h;
    return strip;
}

QImage exifGPS::DecodeJpegThumbnail(const QByteArray& jpeg)
{
    return decodeJpeg(jpeg);
}

bool exifGPS::KeepThumbNailJPEG()
{
    std::optional<QByteArray> bytes = JpegThumbnailBytes();
    if (!bytes)
        return false;
    const QSize size = jpegFrameSize(*bytes);
    if (!size.isValid() || qint64(size.width()) * size.height() > kMaxThumbPixels)
        return false;
    ThumbnailJpeg = std::move(*bytes);
    ThumbnailSize = size;
    Thumbnail = QImage();
    return true;
}

bool exifGPS::GetThumbNailJPEG()
{
    const std::optional<QByteArray> bytes = JpegThumbnailBytes();
    if (!bytes)
        return false;
    Thumbnail = decodeJpeg(*bytes);
    return !Thumbnail.isNull();
}

bool exifGPS::GetThumbNailTIFF()
{
    qint64 w = 0, h = 0;
    const std::optional<QByteArray> strip = RgbStripBytes(w, h);
    if (!strip)
        return false;
    return GetThumbNailTIFFalt(*strip, w, h);
}

bool exifGPS::GetThumbNailTIFFalt(const QByteArray& strip, qint64 width, qint64 height)
{
    if (width <= 0 || height <= 0 || strip.size() < width * height * 3)
        return false;
    QImage picture(int(width), int(height), QImage::Format_RGB32);
    if (picture.isNull())
        return false;
    const auto* p = reinterpret_cast<const uchar*>(strip.constData());
    for (int y = 0; y < int(height); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < int(width); ++x, p += 3)
            line[x] = qRgb(p[0], p[1], p[2]);
    }
    Thumbnail = picture;
    return true;
}

void exifGPS::GetThumbNailOrientation()
{
    Rotate = 0;
    const QString key = QStringLiteral("Orientation");
    if ((Thumbnail.isNull() && ThumbnailJpeg.isEmpty()) || !Orientation)
        return;
    // Cameras write the turn for the main image only; a thumbnail that has
    // its own says so in IFD1, and that one wins.
    const ExifDict& source = IFD1.hasKey(key) ? IFD1 : IFD0;
    if (!source.hasKey(key))
        return;
    switch (source.intValue(key)) {
    case 3:
        Rotate = 2;
        break;
    case 6:
        Rotate = 1;
        break;
    case 8:
        Rotate = 3;
        break;
    default:
        return;
    }
    if (!Thumbnail.isNull())
        Thumbnail = Globals::gRotateImage(Thumbnail, int(Rotate));
    if (Rotate % 2 == 1)
        ThumbnailSize.transpose();
}

void exifGPS::GetThumbNailNoThumb()
{
    const QImage picture = placeholder_.isNull() ? makeNoThumbPicture() : placeholder_;
    if (picture.isNull())
        return;
    Thumbnail = picture;
    ret = true;
}

QImage exifGPS::makeNoThumbPicture()
{
    QImage picture(160, 120, QImage::Format_RGB32);
    if (picture.isNull())
        return picture;
    picture.fill(QColor(192, 255, 255));
    // Text needs the font database, which only a GUI application has.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        QPainter painter(&picture);
        painter.setPen(Qt::black);
        painter.drawText(QPoint(45, 60), QStringLiteral("No Thumbnail"));
    }
    return picture;
}
