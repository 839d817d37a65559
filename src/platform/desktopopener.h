#pragma once
// Opening a file or address with the desktop's default application.

#include <QUrl>

#include <functional>

namespace Platform {

// Hands url to the desktop's opener (xdg-open). The opener only starts the
// viewer, so whether the page opened is known when it exits: failed runs on
// the calling thread's event loop when there is no opener, when it cannot be
// started, or when it exits unsuccessfully (no application took the page).
// It may run before this returns. The opener is never killed: a viewer it
// runs in the foreground outlives the application.
void openWithDesktop(const QUrl& url, std::function<void()> failed);

} // namespace Platform
