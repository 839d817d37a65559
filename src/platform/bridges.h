#pragma once
// Operating-system services the program reaches beyond Qt, with their
// Linux answers.

#include <QString>

class QAction;

namespace Platform {

// Classic four-character type and creator codes: Linux files carry none.
QString gGetType(const QString& path);
QString gGetCreator(const QString& path);

// Whether an application bundle carries the given identifier: Linux has no
// bundles, so never.
bool gChkBundleIdentifier(const QString& bundlePath, const QString& identifier);

// Marks a menu item as on: checked, with a diamond in front when the window
// it stands for is minimised.
void gSetMenuOnStateImage(QAction* item, bool diamond);

} // namespace Platform
