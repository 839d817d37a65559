/*
 * Places cells left to right with kDifX gaps and wraps to a new row below the tallest cell of the
 * last row. Content height, scroll range and hit tests then follow from the placed x and y.
 */
#include "browser/gridlayout.h"

#include <QPoint>

#include <algorithm>
#include <climits>

namespace GridLayout {

QPoint place(Cursor& c, int gridWidth, int w, int h)
{
    // Example: gridWidth 100, xpos 60, w 40 gives 100 < 105, so the cell wraps. A too-wide first
    // cell also wraps, landing at y 25 (5 + 0 + 20).
    if (gridWidth < c.xpos + w + kDifX) {
        c.xpos = kDifX;
        c.ypos = c.ypos + c.ymax + kDifY;
        c.ymax = 0;
    }
    const QPoint at(c.xpos, c.ypos);
    c.ymax = std::max(c.ymax, h);
    c.xpos += w + kDifX;
    return at;
}

int contentHeight(const Cursor& c)
{
    return c.ypos + c.ymax + kDifY;
}

int layoutAll(ItemList& items, int gridWidth)
{
    Cursor c;
    for (ItemRecord& r : items) {
        const QPoint at = place(c, gridWidth, r.w, r.h);
        r.x = at.x();
        r.y = at.y();
    }
    return contentHeight(c);
}

ScrollRange scrollRange(int contentH, int gridH)
{
    ScrollRange s;
    if (gridH < contentH) {
        s.enabled = true;
        s.maximum = contentH - gridH;
        s.pageStep = gridH;
        s.knobProportion = double(gridH) / double(contentH);
    }
    return s;
}

int wheelValue(int value, int maximum, int deltaY)
{
    // The sum is taken in long long, so deltaY times kLineStep cannot overflow before the clamp to
    // 0..maximum. A negative maximum counts as 0.
    const long long v = static_cast<long long>(value) + static_cast<long long>(deltaY) * kLineStep;
    return static_cast<int>(std::clamp<long long>(v, 0, std::max(maximum, 0)));
}

int wheelPixels(int angleDelta, int linesPerNotch, int& carry)
{
    constexpr long long kNotch = 120;
    // angleDelta is negated because a positive angle means away from the user, while positive
    // pixels mean down. Example: 120 with 3 lines gives -3600 / 120 = -30 pixels and carry 0.
    const long long total = static_cast<long long>(carry)
                            - static_cast<long long>(angleDelta) * linesPerNotch * kLineStep;
    // Division truncates toward zero, so the carry keeps the sign of the turn.
    const long long pixels = total / kNotch;
    carry = static_cast<int>(total - pixels * kNotch);
    return static_cast<int>(std::clamp<long long>(pixels, INT_MIN / 2, INT_MAX / 2));
}

bool inCell(const ItemRecord& r, int px, int py)
{
    return r.x <= px && px <= r.x + r.w && r.y <= py && py <= r.y + r.h;
}

int hitTest(const ItemList& items, int px, int py)
{
    for (size_t i = 0; i < items.size(); ++i) {
        if (inCell(items[i], px, py))
            return static_cast<int>(i);
    }
    return -1;
}

} // namespace GridLayout
