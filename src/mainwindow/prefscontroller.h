#pragma once
// The preferences as the main window reaches them.
//
// Owns the command "EditPref" ("環境設定...", toolbar 609), always enabled,
// and the run of the preferences dialog: ShowPrefDlg shows it modally over
// the window, filled from the preference arrays and the print object's
// print preferences; a save writes them back and commits them
// (Preferences::commit): the window applies them at once on
// Preferences::changed (Window1::ResetPrefs, with whether the volume mode
// changed), as does everything else that shows preferences.

#include <QObject>


class PrintController;
class QAction;
class QWidget;

class PrefsController : public QObject {
    Q_OBJECT
public:
    // The dialog opens over window; the print preferences are print's.
    PrefsController(QWidget& window, PrintController& print, QObject* parent = nullptr);

    QAction* preferencesAction() const { return preferences_; }

    // One run of the preferences dialog.
    void ShowPrefDlg();

private:
    QWidget& window_;
    PrintController& print_;
    QAction* preferences_ = nullptr;
};
