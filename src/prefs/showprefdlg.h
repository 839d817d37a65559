#pragma once
// The one way into the preferences dialog: the application's "環境設定..."
// and the main window's toolbar item 609 both arrive here through
// App::ShowPrefDlg.
//
// A run builds the dialog over parent, fills it from Preferences, runs it
// modally and, when the user saves, stores the values with
// Preferences::setValue / setText / setPrintValue and then calls
// Preferences::instance().commit() once: the main window, the grid, the
// tree and the scroll bars follow Preferences::changed. Either way out it
// stores the page shown in prefLastPage. It writes no file.

class QWidget;

namespace Prefs {

// Returns when the dialog has closed; true when the user saved.
bool ShowPrefDlg(QWidget* parent);

} // namespace Prefs
