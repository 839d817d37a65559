/*
 * Gives the bounds a splitter drag must fall within: from kMinLeft up to the window width less the
 * scroll bar and 99 pixels.
 */
#include "browser/splittergeometry.h"

namespace SplitterGeometry {

int maxBoundary(int windowWidth, int scrollBarWidth)
{
    return windowWidth - scrollBarWidth - 99;
}

bool acceptDrag(int mx, int windowWidth, int scrollBarWidth)
{
    return mx >= kMinLeft && mx <= maxBoundary(windowWidth, scrollBarWidth);
}

} // namespace SplitterGeometry
