#include "mainwindow/window1layout.h"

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
    l.progressLabel = QRect(0, paneH, 75, kBottomStrip);
    l.progressBar = QRect(85, paneH + (kBottomStrip - 16) / 2, 100, 16);
    l.stopButton = QRect(195, paneH + 1, 40, kBottomStrip - 2);
    return l;
}
