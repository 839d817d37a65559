#pragma once
// Flow layout of the thumbnail grid, its scroll range and hit testing.
// Pure functions over item records; the grid widget calls them.

#include "core/itemrecord.h"

namespace GridLayout {

inline constexpr int kDifX = 5;     // left margin and gap between cells
inline constexpr int kDifY = 20;    // gap under each row, room for the labels
inline constexpr int kLineStep = 10;

// Placement cursor of one layout pass.
struct Cursor {
    int xpos = kDifX;
    int ypos = kDifX;
    int ymax = 0;
};

// Places one cell of size w x h in a grid of width gridWidth and advances
// the cursor. A cell that does not fit starts a new row, also the first one.
QPoint place(Cursor& c, int gridWidth, int w, int h);

// Height of the content after a pass: last row top + tallest cell + labels.
int contentHeight(const Cursor& c);

// Lays every record out from its w and h; returns the content height.
int layoutAll(ItemList& items, int gridWidth);

// Scroll bar settings for content of height contentH in a grid gridH tall.
struct ScrollRange {
    bool enabled = false;
    int maximum = 0;
    int pageStep = 0;
    double knobProportion = 1.0;
};
ScrollRange scrollRange(int contentH, int gridH);

// New scroll value after a wheel turn of deltaY steps (positive: down).
int wheelValue(int value, int maximum, int deltaY);

// Pixels to scroll (positive: down) for a wheel turn of angleDelta eighths
// of a degree (120 a notch; positive: away from the user) when a notch is
// linesPerNotch line steps. Touchpads and fine wheels send parts of a notch:
// what does not make a whole pixel stays in carry for the next event, so
// their small events add up to exactly what whole notches give.
int wheelPixels(int angleDelta, int linesPerNotch, int& carry);

// The closed rectangle x <= px <= x + w, y <= py <= y + h of a cell.
bool inCell(const ItemRecord& r, int px, int py);

// Index of the first record whose cell holds the content point, or -1.
int hitTest(const ItemList& items, int px, int py);

} // namespace GridLayout
