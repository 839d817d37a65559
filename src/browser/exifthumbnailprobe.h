#pragma once
// The picture-folder test's question answered by the Exif reader: a file
// counts when the reader yields a picture from it, as the grid would show it.

#include "browser/picturefoldertest.h"

class ExifThumbnailProbe : public ThumbnailProbe {
public:
    bool yieldsThumbnail(const QString& file, bool noThumb) const override;
};
