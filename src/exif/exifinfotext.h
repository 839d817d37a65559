#pragma once
// The six plain-text blocks of exifGPS::GetInfo, as pure functions of the
// result dictionaries. Every line ends with ExifTexts::kLineEnd, an absent
// value reads ExifTexts::kMissing, and a block has the same number of lines
// whatever the dictionary holds, so a reader knows a line by its position.

#include "exif/exifdict.h"

#include <QString>

namespace ExifInfoText {

// Image description, maker, model, software: four lines.
QString identityBlock(const ExifDict& ifd0);
// Date and time of shooting, horizontal and vertical resolution in DPI:
// three lines.
QString dateBlock(const ExifDict& ifd0, const ExifDict& ifde);
// F-number, maximum aperture, exposure time, bias, program, flash: six lines.
QString exposureBlock(const ExifDict& ifde);
// Pixel size, compressed bits per pixel, focal length, metering mode, light
// source, ISO speed (the first of several): six lines.
QString imageBlock(const ExifDict& ifde);
// "Tag=value" lines of the main-image directory: thirty lines.
QString mainImageListing(const ExifDict& ifd0);
// "Tag=value" lines of the Exif sub-directory: fifty-six lines.
QString exifListing(const ExifDict& ifde);

} // namespace ExifInfoText
