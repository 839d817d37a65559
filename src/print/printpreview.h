#pragma once
// Geometry of the print settings sheet's paper preview, in canvas pixels
// (origin at the canvas's top-left corner). The picture is placed by the
// printing engine's own fit (PrintPlacement) and then scaled to the canvas,
// so the preview shows what prints to within one canvas pixel.

#include "print/printplacement.h"

#include <QPolygon>
#include <QRect>
#include <QSize>

#include <array>

namespace PrintPreview {

// Portrait when the paper is narrower than tall; a square paper counts as
// landscape.
bool isPortrait(const PrintPlacement::PageGeometry& page);

// Canvas pixels per point: the paper's height fills the canvas height in
// portrait, its width the canvas width in landscape. 0 without a paper.
double scale(QSize canvas, const PrintPlacement::PageGeometry& page);

// The white sheet of paper, centred across its short side.
QRect paperRect(QSize canvas, const PrintPlacement::PageGeometry& page);

// The printable area (the clip of the picture) and the red frame drawn
// around it, which is one pixel wider and taller wherever the canvas leaves
// room, so that its outline lies just outside the printable pixels.
QRect printableRect(QSize canvas, const PrintPlacement::PageGeometry& page);
QRect frameRect(QSize canvas, const PrintPlacement::PageGeometry& page);

// The print area (points) as the engine's box, at the printable area's
// top-left corner. It is not drawn when it equals the paper within one point
// in both directions.
QRect areaRect(QSize canvas, const PrintPlacement::PageGeometry& page, QSize areaPoints);
bool areaDrawn(const PrintPlacement::PageGeometry& page, QSize areaPoints);

// Where the picture (pixels, already turned) lands: the engine's fitted box
// in points scaled to the canvas and truncated, at the area's corner; what
// of it shows once clipped to the printable area; and the part of the
// picture, in its own pixels, that fills what shows.
struct PicturePlacement {
    QRect fitted;
    QRect shown;
    QRect source;
    bool operator==(const PicturePlacement&) const = default;
};
PicturePlacement placePicture(QSize canvas, const PrintPlacement::PageGeometry& page,
                              QSize areaPoints, QSize picture);

// The two light arrows at the top corners of the canvas, pointing up: each
// a 10 x 10 shaft under a head 20 pixels wide.
struct Arrow {
    QRect shaft;
    QPolygon head;
};
std::array<Arrow, 2> arrows(QSize canvas);

} // namespace PrintPreview
