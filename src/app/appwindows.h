#pragma once
// How the application object reaches the main window without depending on
// the window's library: the window's code registers a factory at start-up.

#include <QWidget>
#include <functional>

namespace appwindows {

using Factory = std::function<QWidget*()>;

// Registered once by the executable; the factory creates and opens the
// main window when none exists and returns the existing one otherwise.
void setMainWindowFactory(Factory factory);

// The main window, created through the factory when none exists; nullptr
// when no factory is registered (tests of the application core).
QWidget* mainWindow();

} // namespace appwindows
