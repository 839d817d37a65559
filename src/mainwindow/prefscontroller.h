#pragma once
// The preferences as the main window reaches them.
//
// Owns the command "EditPref" ("環境設定...", toolbar 609), always enabled.
// ShowPrefDlg reaches the preferences dialog through App::ShowPrefDlg; a
// saved dialog stores the values and commits them (Preferences::commit), and
// the window applies them on Preferences::changed (Window1::ResetPrefs).

#include <QObject>

class QAction;
class QWidget;

class PrefsController : public QObject {
    Q_OBJECT
public:
    explicit PrefsController(QWidget& window, QObject* parent = nullptr);

    QAction* preferencesAction() const { return preferences_; }
    QWidget& window() const { return window_; }

    // Shows the preferences dialog.
    void ShowPrefDlg();

signals:
    // The dialog was asked for (before it shows).
    void prefsDialogRequested();

private:
    QWidget& window_;
    QAction* preferences_ = nullptr;
};
