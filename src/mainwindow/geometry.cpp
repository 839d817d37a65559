/*
 * Pure frame and splitter arithmetic. restoredFrame combines the stored values with the design
 * size, adjusts the top with correctedTop and keeps the position only if frameReachable accepts
 * it. splitterLayout clamps with clampSplitter, whose bounds match splitterDragAccepted.
 */
#include "mainwindow/geometry.h"

#include <algorithm>

namespace Geometry {
namespace {
// A title bar needs this much on screen to be grabbed with the pointer.
constexpr int kGrabWidth = 40;
constexpr int kGrabHeight = 10;
} // namespace

int correctedTop(int top, bool bigSur)
{
    if (!bigSur)
        return top;
    // Examples: a top of 50 is raised to 100 and returns 82; a top of 200 returns 182. The
    // corrected top is never below 82.
    if (top < 95)
        top = 100;
    return top - 18;
}

OpenFrame restoredFrame(const StoredFrame& stored, QSize designSize, QSize minSize,
                        bool bigSur, const QList<QRect>& screens)
{
    // Starts as the design size with no position, which means the window manager places the
    // window.
    OpenFrame out{std::nullopt, designSize};
    const bool hasLeft = stored.left > 0;
    const bool hasTop = stored.top > 0;
    // A stored width below the minimum is raised: a stored 600 with a minimum of 725 gives 725.
    if (stored.width > 0)
        out.size.setWidth(std::max(minSize.width(), stored.width));
    if (stored.height > 0)
        out.size.setHeight(std::max(minSize.height(), stored.height));
    // With neither side stored, a restored size can still apply, but placement stays the default.
    if (!hasLeft && !hasTop)
        return out;

    // A side that was not stored keeps its default: the screen's free area.
    const QRect first = screens.isEmpty() ? QRect() : screens.first();
    const int left = hasLeft ? stored.left : first.left();
    // The fallback top from the screen gets the same correction as a stored one.
    const int top = correctedTop(hasTop ? stored.top : first.top(), bigSur);
    if (frameReachable(QRect(QPoint(left, top), out.size), screens))
        out.pos = QPoint(left, top);
    return out;
}

bool frameReachable(const QRect& frame, const QList<QRect>& screens)
{
    // Example: a frame 1010 wide at left -1000 on a screen starting at 0 overlaps by only 10
    // pixels, under 40, so it is unreachable. The strip must fit on a single screen; 30 pixels on
    // each of two screens fails.
    const QRect topStrip(frame.left(), frame.top(), frame.width(), kGrabHeight);
    return std::any_of(screens.begin(), screens.end(), [&](const QRect& s) {
        const QRect on = s.intersected(topStrip);
        return on.width() >= kGrabWidth && on.height() >= kGrabHeight;
    });
}

QPoint resetPosition(const QRect& availableGeometry, const QRect& screenGeometry, int chrome)
{
    return {screenGeometry.left() + 10, availableGeometry.top() + chrome + 5};
}

bool resetCommandVisible(bool fullScreen, bool zoomed, bool optionHeld)
{
    return !fullScreen && !zoomed && optionHeld;
}

bool splitterDragAccepted(int x, int windowWidth, int scrollBarWidth)
{
    // Both ends are inclusive. Example: a window 800 wide with a 15-pixel scroll bar accepts 100
    // through 686 (800 - 15 - 99).
    return x >= kSplitterMin && x <= windowWidth - scrollBarWidth - kSplitterRightGap;
}

int clampSplitter(int x, int windowWidth, int scrollBarWidth)
{
    const int upper = windowWidth - scrollBarWidth - kSplitterRightGap;
    x = std::max(x, kSplitterMin);
    // Example: a window 200 wide with a 15-pixel scroll bar gives an upper limit of 86, so x = 150
    // becomes 150, then 86.
    return std::min(x, upper);   // applied second: the upper limit wins when they cross
}

std::optional<SplitterLayout> splitterLayout(int x, int currentGridLeft, int windowWidth,
                                             int scrollBarWidth)
{
    // Compared before clamping, so an unchanged x leaves the panes alone.
    if (x == currentGridLeft)
        return std::nullopt;
    x = clampSplitter(x, windowWidth, scrollBarWidth);
    // Example: x = 200, window 800, scroll bar 15 gives a splitter at 198, a tree 200 wide, the
    // grid at 200 and a grid 586 wide (800 - 200 - 15 + 1).
    return SplitterLayout{x - 2, x, x, windowWidth - x - scrollBarWidth + 1};
}

} // namespace Geometry
