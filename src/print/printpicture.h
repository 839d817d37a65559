#pragma once
// A listed picture read for printing: decoded whole, with an allocation
// limit that admits camera pictures up to 100 megapixels, its Exif
// orientation not applied (the print list's quarter turns say how it lies).

#include <QImage>
#include <QString>

struct PrintPicture {
    enum class Status { Ok, Missing, OutOfMemory, Unreadable };

    Status status = Status::Missing;
    QImage image;

    // 100 megapixels of 32-bit pixels, plus room for the decoder.
    static constexpr int kAllocationLimitMiB = 512;

    // Reads the file and turns it by the quarter-turn code (1 right, 2 half,
    // 3 left, anything else none). A turn that fails counts as lack of memory.
    static PrintPicture load(const QString& path, int rotate);
};
