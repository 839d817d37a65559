/*
 * Each tick compares the pointer with where it was at the previous tick; only a pointer that
 * stayed put is looked up.
 */
#include "browser/tooltiptracker.h"

#include "browser/gridlabel.h"
#include "browser/gridlayout.h"

void ToolTipTracker::moved(int x, int y)
{
    mouseX_ = x;
    mouseY_ = y;
    timerOn_ = true;
}

ToolTipTracker::Result ToolTipTracker::tick(const ItemList& items, int scrY, bool showExtension,
                                            bool jobRunning)
{
    if (jobRunning || !timerOn_)
        return {};
    const bool rest = mouseX_ == mouseX2_ && mouseY_ == mouseY2_;
    Result r = decide(rest, items, scrY, showExtension);
    mouseX2_ = mouseX_;
    mouseY2_ = mouseY_;
    return r;
}

ToolTipTracker::Result ToolTipTracker::decide(bool rest, const ItemList& items, int scrY,
                                              bool showExtension)
{
    Result r;
    // A moving pointer resets any shown tip.
    if (!rest) {
        r.action = Action::Reset;
        return r;
    }
    // Grid y plus scrY gives the content y that the cells use.
    const int hit = GridLayout::hitTest(items, mouseX_, mouseY_ + scrY);
    // Over no cell: nothing, and the timer stays on so later ticks retry.
    if (hit < 0)
        return r;
    const ItemRecord& item = items[static_cast<size_t>(hit)];
    // Over a cell the ticks stop until the pointer moves again.
    timerOn_ = false;
    if (!item.compact) {
        r.action = Action::Reset;
        return r;
    }
    r.action = Action::Show;
    r.text = GridLabel::visibleText(GridLabel::labelText(item.fname, showExtension));
    // For a cell at y 400, height 120 and scrY 300, bottom is 220; a pointer at 200 gives an area
    // 20 pixels high, never under 1.
    const int bottom = item.y + item.h - scrY;
    r.area = QRect(item.x, mouseY_, item.w, std::max(1, bottom - mouseY_));
    return r;
}
