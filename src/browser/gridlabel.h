#pragma once
// Text and placement of the file-name label under a grid cell, and the
// text the tool tip offers for a shortened label. Pure functions.

#include <QRect>
#include <QString>

namespace GridLabel {

inline constexpr int kFontSize = 12;      // label font size in pixels
inline constexpr int kCutFromRight = 14;  // a shortened label is cut here
inline constexpr int kDotsFromRight = 12; // and "..." starts here

// The label: the whole name, or the name without its last extension.
QString labelText(const QString& fname, bool showExtension);

// The label as it may be shown in a tool tip: control characters dropped.
QString visibleText(const QString& text);

// Where the label of a cell (x, y, w, h) goes, given the label's measured
// width truncated to whole pixels.
struct Placement {
    bool compact = false;
    double textX = 0;   // left end of the baseline
    int baseline = 0;
    QRect box;          // compact only: the label row, cleared to the background
    int clipRight = 0;  // compact only: the text is cut at this column
    int dotsX = 0;      // compact only: where "..." starts
};
Placement place(int textWidth, int x, int y, int w, int h);

} // namespace GridLabel
