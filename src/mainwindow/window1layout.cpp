#include "mainwindow/window1layout.h"

#include <algorithm>

Window1Layout window1Layout(QSize content, int splitX)
{
    const int w = content.width();
    const int h = content.height();
    const int paneH = h - kBottomStrip;
    Window1Layout l;
    // The tree reaches one point under the splitter, the grid one under the
    // scroll bar, as the panes always have.
    l.folderList = QRect(-1, 0, splitX + 1, paneH);
    l.splitter = QRect(splitX - 2, 0, 4, paneH);
    l.grid = QRect(splitX, 0, w - splitX - kScrollBarWidth + 1, paneH);
    l.scrollBar = QRect(w - kScrollBarWidth, 0, kScrollBarWidth, paneH);
    l.progressLabel = QRect(0, h - 18, 75, 20);
    l.progressBar = QRect(85, h - 21, 100, 16);
    l.stopButton = QRect(195, h - 16, 40, 16);
    return l;
}

int clampSplitX(int x, int contentWidth)
{
    const int upper = contentWidth - kScrollBarWidth - 99;
    x = std::max(x, 100);
    return std::min(x, upper);
}

namespace {
// Enough of the window's top on a screen to grab it and drag it back.
bool reachable(const QRect& frame, const QList<QRect>& screens)
{
    const QRect titleStrip(frame.left(), frame.top(), frame.width(), 32);
    for (const QRect& screen : screens) {
        const QRect seen = titleStrip.intersected(screen);
        if (seen.width() >= 64 && seen.height() >= 16)
            return true;
    }
    return false;
}
} // namespace

RestoredFrame restoredFrame(const StoredFrame& stored, QSize current, QSize minimum,
                            const QList<QRect>& screens)
{
    RestoredFrame r;
    r.size = current;
    if (stored.width > 0)
        r.size.setWidth(std::max(stored.width, minimum.width()));
    if (stored.height > 0)
        r.size.setHeight(std::max(stored.height, minimum.height()));
    if (stored.left > 0 && stored.top > 0) {
        const QRect frame(QPoint(stored.left, stored.top), r.size);
        if (reachable(frame, screens))
            r.position = frame.topLeft();
    }
    return r;
}
