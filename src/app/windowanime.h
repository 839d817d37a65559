#pragma once
// The animated resize of a window.

class QPropertyAnimation;
class QWidget;

namespace Globals {

// Resizes a window in 0.4 s, keeping its left and top edges; returns the
// running animation (owned by the window), or nullptr for no window.
QPropertyAnimation* DoAnime(QWidget* window, int width, int height);

} // namespace Globals
