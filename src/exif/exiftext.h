#pragma once
// Exif text bytes to QString: NUL bytes are dropped wherever they stand;
// valid UTF-8 is taken as UTF-8, anything else one character per byte.

#include <QByteArray>
#include <QString>

QString exifText(const QByteArray& bytes);
