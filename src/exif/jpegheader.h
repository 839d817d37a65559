#pragma once
// The pixel size a JPEG stream declares in its frame header, read without
// decoding anything: the folder load keeps thumbnails compressed and still
// needs their size for the layout.

#include <QByteArray>
#include <QSize>

// The frame's width and height, or an invalid size when the bytes are no
// JPEG stream that Qt's decoder takes (8-bit samples, baseline, extended or
// progressive, Huffman or arithmetic coding, 1, 3 or 4 components) or
// declare no height in the frame header.
QSize jpegFrameSize(const QByteArray& jpeg);
