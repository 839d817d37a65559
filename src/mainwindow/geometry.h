#pragma once
// The main window's frame and splitter arithmetic: restoring a stored frame,
// the top correction, resetting the position and the splitter clamps. Pure
// functions of numbers, so the rules are tested without a window.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

namespace Geometry {

inline constexpr int kMinWidth = 725;
inline constexpr int kMinHeight = 524;
inline constexpr int kSplitterMin = 100;
inline constexpr int kSplitterRightGap = 99;

// The stored frame (gPref 41..44); 0 or less means nothing stored.
struct StoredFrame {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// Where and how large the window opens. No position means the window
// manager's default placement.
struct OpenFrame {
    std::optional<QPoint> pos;
    QSize size;
};

// The top correction for systems whose title bar sits over the content top.
int correctedTop(int top, bool bigSur);

// Restores the stored frame over the design frame; a frame that no screen
// shows far enough to grab gets the default placement instead.
OpenFrame restoredFrame(const StoredFrame& stored, QSize designSize, QSize minSize,
                        bool bigSur, const QList<QRect>& screens);

// True when enough of the frame's top edge lies on one of the screens for
// the user to reach and drag it.
bool frameReachable(const QRect& frame, const QList<QRect>& screens);

// The position "位置をリセット" gives: 10 points from the screen's left edge,
// the frame's top 5 points below the top of the screen's free area.
QPoint resetPosition(const QRect& availableGeometry, const QRect& screenGeometry, int chrome);

bool resetCommandVisible(bool fullScreen, bool zoomed, bool optionHeld);

// The splitter drag is taken only inside these bounds.
bool splitterDragAccepted(int x, int windowWidth, int scrollBarWidth);

struct SplitterLayout {
    int splitterLeft;      // the 4-point splitter straddles the boundary
    int treeWidth;
    int gridLeft;
    int gridWidth;
    bool operator==(const SplitterLayout&) const = default;
};

// x within the splitter's limits for a window of that width; the upper
// limit wins when the window is too narrow for both.
int clampSplitter(int x, int windowWidth, int scrollBarWidth);

// Nothing when x is where the grid already starts: the panes stay as they
// are, even beyond the current limits.
std::optional<SplitterLayout> splitterLayout(int x, int currentGridLeft, int windowWidth,
                                             int scrollBarWidth);

} // namespace Geometry
