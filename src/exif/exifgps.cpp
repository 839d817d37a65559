/*
 * Each public operation calls InitVal, then LoadFile, and sets ret. ReadThumbNail chooses the
 * decoding path by thumbForm, falls back to the placeholder, and applies orientation only to an
 * embedded thumbnail.
 */
#include "exif/exifgps.h"

void exifGPS::InitVal()
{
    offset = 12;
    IFD0.clear();
    IFD1.clear();
    IFDe.clear();
    IFDg.clear();
    // A reused reader must not carry the previous file's directories.
    IFD0_Dir.clear();
    IFD1_Dir.clear();
    IFDe_Dir.clear();
    IFDg_Dir.clear();
    IFD0_Max = IFD1_Max = IFDe_Max = IFDg_Max = 0;
    IFD0_Offset = IFD1_Offset = IFDe_Offset = IFDg_Offset = 0;
    // Moves the segment storage into spare_, so the next file's read can reuse its allocation.
    spare_ = seg_.takeData();
}

void exifGPS::GetExif()
{
    InitVal();
    ret = LoadFile();
}

void exifGPS::GetThumbNail()
{
    ReadThumbNail(true);
}

void exifGPS::GetThumbNailCompressed()
{
    ReadThumbNail(false);
}

void exifGPS::ReadThumbNail(bool decode)
{
    InitVal();
    ThumbnailJpeg.clear();
    ThumbnailSize = QSize();
    ret = LoadFile(Extent::Thumbnail);
    if (!ret)
        return;
    switch (thumbForm()) {
    case ThumbForm::Jpeg:
        // Without decoding, the JPEG is first kept compressed; when that fails it is decoded as
        // GetThumbNail would.
        ret = (!decode && KeepThumbNailJPEG()) || GetThumbNailJPEG();
        break;
    case ThumbForm::Strip:
        ret = GetThumbNailTIFF();
        break;
    case ThumbForm::None:
        ret = false;
        break;
    }
    // Records whether an embedded thumbnail was read before the placeholder can set ret.
    const bool embedded = ret;
    if (!ret && NoThumb)
        GetThumbNailNoThumb();
    // The placeholder is a caption, not a picture of the image: it stays upright.
    if (embedded)
        GetThumbNailOrientation();
    else if (ret)
        Rotate = 0;
}
