#pragma once
// The operating system's product version in the "major.minor.patch" form
// that selects platform-specific looks.

#include <QString>

namespace Platform {

// Empty on Linux: no macOS look applies, so the version switches stay off.
QString osProductVersion();

} // namespace Platform
