// libFuzzer entry over the in-memory Exif reader: the input is taken as a
// whole file and run through every public operation that reads it.
#include "exif/exifgps.h"
#include "exif/exiftabs.h"
#include "exif/thumbsaveasker.h"

#include <cstddef>
#include <cstdint>

namespace {

class CancelAsker : public ThumbSaveAsker {
public:
    QString askSavePath(const QString&, Kind) override { return {}; }
};

void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool init = [] {
        qInstallMessageHandler(quiet);
        return true;
    }();
    Q_UNUSED(init);
    static const QImage placeholder = exifGPS::makeNoThumbPicture();

    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    exifGPS reader;
    reader.setSourceBytes(bytes);
    reader.setPlaceholder(placeholder);
    reader.GetExif();
    QString s1, s2, s3, s4, s5, s6;
    reader.GetInfo(s1, s2, s3, s4, s5, s6);
    // The Exif window's pages read the same dictionaries.
    const auto pages = ExifTabs::pagesOf(reader);
    Q_UNUSED(pages);

    reader.Orientation = true;
    reader.NoThumb = (size % 2) == 0;
    reader.GetThumbNail();
    reader.GetThumbNailCompressed();
    if (!reader.ThumbnailJpeg.isEmpty())
        exifGPS::DecodeJpegThumbnail(reader.ThumbnailJpeg);

    CancelAsker asker;
    reader.SaveThumbNail(asker);
    return 0;
}
