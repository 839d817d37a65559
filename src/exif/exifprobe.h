#pragma once
// Quick test of a picture file for the folder tree and the folder load:
// reads only the file's first segments and answers whether it carries Exif
// data and an embedded thumbnail that lies inside them (JPEG or RGB strip).
// The thumbnail is located, not decoded.

#include <QString>

struct ExifProbe {
    bool hasExif = false;
    bool hasThumbnail = false;
};

ExifProbe probeExif(const QString& path);
