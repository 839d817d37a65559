#pragma once
// Where the main window's controls sit, as a pure function of the content
// size and the splitter position.

#include <QRect>
#include <QSize>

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
// The strip below the panes holds the progress label, bar and stop button,
// each wholly inside it: tall enough for a push button's frame around its
// caption, so nothing is cut at the window's bottom edge or drawn over a pane.
inline constexpr int kBottomStrip = 22;
inline constexpr int kDefaultSplitX = 200;

// splitX is the grid's left edge.
Window1Layout window1Layout(QSize content, int splitX);
