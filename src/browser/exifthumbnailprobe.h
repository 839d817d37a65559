#pragma once
// The picture-folder test's question answered by the Exif reader: located
// in the file's first segments, never decoded.

#include "browser/picturefoldertest.h"

class ExifThumbnailProbe : public ThumbnailProbe {
public:
    bool yieldsThumbnail(const QString& file, bool noThumb) const override;
};
