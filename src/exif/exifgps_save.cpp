// Saving the embedded thumbnail to a file the user chooses.
#include "exif/exifgps.h"
#include "exif/rgbtiff.h"
#include "exif/thumbsaveasker.h"
#include "platform/standardfolders.h"

#include <QFileInfo>

namespace {

// Whole or not at all, and never through a link: a chosen name that is a
// link would otherwise replace the file elsewhere that it points to.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    return Platform::writeUserFile(path, bytes);
}

QString nameOf(const exifGPS& r)
{
    return QFileInfo(r.fitem).fileName();
}

} // namespace

void exifGPS::SaveThumbNail(ThumbSaveAsker& asker)
{
    InitVal();
    ret = LoadFile();
    if (!ret)
        return;
    switch (thumbForm()) {
    case ThumbForm::Jpeg:
        ret = SaveThumbNailJPEG(asker);
        break;
    case ThumbForm::Strip:
        ret = SaveThumbNailTIFF(asker);
        break;
    case ThumbForm::None:
        // Other strips have nothing a program could read.
        ret = false;
        break;
    }
}

bool exifGPS::SaveThumbNailJPEG(ThumbSaveAsker& asker)
{
    const std::optional<QByteArray> bytes = JpegThumbnailBytes();
    if (!bytes)
        return false;
    QString name = nameOf(*this);
    if (name.isEmpty())
        name = QStringLiteral("thumbnail.jpg");
    const QString path = asker.askSavePath(name, ThumbSaveAsker::Kind::Jpeg);
    if (path.isEmpty())
        return true;   // cancelled: no failure
    return writeFile(path, *bytes);
}

bool exifGPS::SaveThumbNailTIFF(ThumbSaveAsker& asker)
{
    // Only an uncompressed RGB strip can be given the TIFF header that makes
    // the saved file open.
    qint64 w = 0, h = 0;
    const std::optional<QByteArray> strip = RgbStripBytes(w, h);
    if (!strip)
        return false;
    // The body is everything before the last ".", or the whole name.
    const QString name = nameOf(*this);
    const qsizetype dot = name.lastIndexOf(u'.');
    QString body = dot < 0 ? name : name.left(dot);
    if (name.isEmpty())
        body = QStringLiteral("thumbnail");
    const QString path = asker.askSavePath(body + QStringLiteral(".tiff"), ThumbSaveAsker::Kind::Tiff);
    if (path.isEmpty())
        return true;
    return writeFile(path, makeRgbTiff(*strip, quint32(w), quint32(h)));
}
