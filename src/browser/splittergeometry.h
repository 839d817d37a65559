#pragma once
// Limits of the boundary between the folder tree and the grid while the
// splitter is dragged. Pure functions.

namespace SplitterGeometry {

inline constexpr int kMinLeft = 100;

// Right limit of the boundary in a window of the given width.
int maxBoundary(int windowWidth, int scrollBarWidth);

// A drag to window x is taken only inside the limits; outside, the
// splitter stays where the last accepted drag put it.
bool acceptDrag(int mx, int windowWidth, int scrollBarWidth);

} // namespace SplitterGeometry
