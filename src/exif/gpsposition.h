#pragma once
// The GPS position of one picture file in signed decimal degrees (north and
// east positive), with the file's name, for a caller that places the picture
// on a map.

#include <QString>

#include <optional>

struct GpsPosition {
    double latitude = 0;
    double longitude = 0;
    QString name;   // the file's name, without its folder
};

// Nothing when the file cannot be read (vanished included), holds no Exif
// data or no GPS directory, or lacks either coordinate. All three parts
// come from the same reading, so a caller assigns them together or not at all.
std::optional<GpsPosition> gpsPositionOf(const QString& path);
