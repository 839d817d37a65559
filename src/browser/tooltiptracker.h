#pragma once
// When the pointer rests over a cell whose label had to be shortened, the
// grid offers the full label as a tool tip. This decides, at each tick of a
// one-second timer, whether the pointer rests and what to offer. Pure logic;
// the grid widget owns the timer and shows the tip.

#include "core/itemrecord.h"

#include <QRect>
#include <QString>

class ToolTipTracker {
public:
    enum class Action { None, Reset, Show };
    struct Result {
        Action action = Action::None;
        QString text;
        QRect area;         // grid coordinates: the cell's part below the pointer
    };

    // The pointer moved to (x, y) relative to the grid; restarts the ticks.
    void moved(int x, int y);

    // One tick. While a job runs nothing changes at all.
    Result tick(const ItemList& items, int scrY, bool showExtension, bool jobRunning);

    bool timerOn() const { return timerOn_; }

private:
    Result decide(bool rest, const ItemList& items, int scrY, bool showExtension);

    int mouseX_ = 0, mouseY_ = 0;
    int mouseX2_ = 0, mouseY2_ = 0;
    bool timerOn_ = true;
};
