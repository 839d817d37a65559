#pragma once
// The preferences as the main window reaches them.
//
// Owns the command "EditPref" ("環境設定...", toolbar 609), always enabled.
// Seam for the preferences dialog: ShowPrefDlg shows it modally over the
// window; a confirmed dialog writes the preferences back and has the window
// apply them (Window1::ResetPrefs with whether the volume mode changed).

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
