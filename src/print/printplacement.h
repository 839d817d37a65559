#pragma once
// The print maths: where one picture lands on the sheet. The printing
// engine and the paper preview both call these, so what the preview shows
// is what prints. Lengths are whole points (1/72 inch) unless a name says
// dots (1/(72 x factor) inch).

#include <QLine>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVariantMap>

#include <array>

namespace PrintPlacement {

// Paper size and the distance from each paper edge to the printable area,
// as the page-setup record holds them. Margins are never negative.
struct PageGeometry {
    int pageWidth = 0;
    int pageHeight = 0;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;   // the bottom margin in use (the forced one when set)

    int printableWidth() const { return pageWidth - left - right; }
    int printableHeight() const { return pageHeight - top - bottom; }
    bool operator==(const PageGeometry&) const = default;
};

// The record's "PageWidth", "PageHeight", "LeftMargine", "TopMargine",
// "RightMargine" and "BottomMargine"; missing keys read as 0 and negative
// margins as 0.
PageGeometry pageGeometry(const QVariantMap& record);

// Millimetres to the nearest point (mm / 25.4 x 72).
int mmToPoints(int mm);

// The named print area in points; 0 x 0 for a name not in the table.
QSize areaPoints(const QString& areaName);

// True when an area dimension is at least as large as the paper less one
// point: then the printer's two margins in that direction are taken off.
bool takesMargins(int paperPoints, int areaPoints);

// The box the picture is fitted into, in points: the area, less the
// margins in each direction where takesMargins holds. Never negative.
QSize printBox(const PageGeometry& page, QSize area);

// The picture (pixels, already turned) fitted into the box with its aspect
// kept: the limiting side keeps the box's length, the other is the picture's
// side times that ratio, truncated. 0 x 0 for an empty picture or box.
QSize fitToBox(QSize box, QSize picture);

// 1 or 5: the resolution factor from the preference (72 or 360 dpi). Any
// value other than 1 counts as the default, 5.
int resolutionFactor(qint64 preference);

// Dots per inch for a factor.
inline int dotsPerInch(int factor) { return 72 * factor; }

// Where the picture is drawn, in dots, origin at the printable area's
// top-left corner: (0, 0) and the fitted box times the factor.
QRect placedRect(const PageGeometry& page, const QString& areaName, QSize picture, int factor);

// The printable area in dots: (0, 0) and the printable size times the
// factor, never negative.
QRect printableRectDots(const PageGeometry& page, int factor);

// The paper in dots relative to the printable area's top-left corner.
QRect paperRectDots(const PageGeometry& page, int factor);

// The two cut marks in dots, origin at the printable area's top-left
// corner: 5 points long, at the left and right ends of the printable width,
// on the paper's bottom edge moved down by the adjustment (0.1 mm units).
// Each line runs from the printable area's edge inwards.
std::array<QLine, 2> cutMarks(const PageGeometry& page, int factor, qint64 adjustTenthMm);

} // namespace PrintPlacement
