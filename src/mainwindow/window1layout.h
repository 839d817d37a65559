#pragma once
// Where the main window's controls sit, as a pure function of the content
// size and the splitter position, and where a stored frame may go back.

#include <QList>
#include <QRect>
#include <QSize>
#include <optional>

struct Window1Layout {
    QRect folderList;    // tree, left pane
    QRect splitter;      // 4 wide, straddling the boundary
    QRect grid;          // thumbnail grid, right pane
    QRect scrollBar;     // the grid's vertical scroll bar
    QRect progressLabel;
    QRect progressBar;
    QRect stopButton;
};

inline constexpr QSize kWindow1ContentSize{725, 524};  // also the smallest size
inline constexpr int kScrollBarWidth = 15;
inline constexpr int kBottomStrip = 16;                 // below the panes
inline constexpr int kDefaultSplitX = 200;

// splitX is the grid's left edge.
Window1Layout window1Layout(QSize content, int splitX);

// The splitter between 100 and width - scroll bar - 99; the upper limit wins
// when the two cross.
int clampSplitX(int x, int contentWidth);

// A stored window frame: left, top, width, height; 0 or less means none.
struct StoredFrame {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct RestoredFrame {
    std::optional<QPoint> position;   // none: leave the default placement
    QSize size;
};

// Sizes below the minimum give the minimum. A position whose window would
// not be reachable on any of the screens is dropped, so the window never
// opens out of reach.
RestoredFrame restoredFrame(const StoredFrame& stored, QSize current, QSize minimum,
                            const QList<QRect>& screens);
