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

    static PrintPicture load(const QString& path);

    // Width and height after the quarter-turn code (1 right, 2 half, 3 left,
    // anything else none).
    static QSize turnedSize(QSize size, int rotate);

    // The picture turned and, when it has more pixels than the sheet has
    // dots, shrunk to the drawn size first, which makes the turn cheap. A
    // null picture when the turn failed (lack of memory).
    static QImage prepare(const QImage& picture, int rotate, QSize drawn);
};
