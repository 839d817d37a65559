#pragma once
// Operating-system services the program reaches beyond Qt, with their
// Linux answers.

#include <QString>

class QAction;
class QWidget;
class QPropertyAnimation;

namespace platform {

// Classic four-character type and creator codes: Linux files carry none.
QString gGetType(const QString& path);
QString gGetCreator(const QString& path);

// Whether an application bundle carries the given identifier: Linux has no
// bundles, so never.
bool gChkBundleIdentifier(const QString& bundlePath, const QString& identifier);

// Resizes a window in 0.4 s, keeping its left and top edges; returns the
// running animation (owned by the window), or nullptr for no window.
QPropertyAnimation* DoAnime(QWidget* window, int width, int height);

// Marks a menu item as on: checked, with a diamond in front when the window
// it stands for is minimised.
void gSetMenuOnStateImage(QAction* item, bool diamond);

} // namespace platform
