#pragma once
// The application's own menu commands, free of the application object so
// that they can be run on their own.

class QWidget;

namespace AppCommands {

// Fills and shows a fresh about panel modally; returns once it is gone.
void showAboutPanel(QWidget* parent);
// The commands that hand a page to the desktop show a caution alert naming
// the page when the desktop cannot open it.
// Opens the shipped help book, or says "File Not Found.".
void openHelpBook();
// Asks, then opens the home page; true when the user chose to connect.
bool connectHomePage(QWidget* parent);
// Opens the shipped read-me with its default application, or says
// "File Not Found.".
void openReadme();
// Brings the main window up, creating it when none exists.
void showMainWindow();

} // namespace AppCommands
