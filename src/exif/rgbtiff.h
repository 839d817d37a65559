#pragma once
// A baseline RGB TIFF file (little-endian, one directory, one strip) around
// 8-bit chunky RGB pixel bytes, so that a saved uncompressed thumbnail opens
// in any program.

#include <QByteArray>

QByteArray makeRgbTiff(const QByteArray& strip, quint32 width, quint32 height);
