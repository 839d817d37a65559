#pragma once
// The six text blocks of one reader, as GetInfo fills them.

#include "exif/exifgps.h"

#include <QByteArray>
#include <QString>

#include <array>

struct InfoBlocks {
    std::array<QString, 6> text;
    QString joined() const { return text[0] + text[1] + text[2] + text[3] + text[4] + text[5]; }
};

inline InfoBlocks blocksOf(const exifGPS& r)
{
    InfoBlocks b;
    r.GetInfo(b.text[0], b.text[1], b.text[2], b.text[3], b.text[4], b.text[5]);
    return b;
}

// GetExif over the bytes of a whole file, then its blocks.
inline InfoBlocks readBlocks(const QByteArray& file)
{
    exifGPS r;
    r.setSourceBytes(file);
    r.GetExif();
    return blocksOf(r);
}
