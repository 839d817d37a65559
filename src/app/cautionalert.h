#pragma once
// Caution alerts: every question and error report the application puts to
// the user. The alert itself is shown by a presenter, a QMessageBox in the
// application; tests install a presenter that answers at once.

#include <QString>

class QWidget;

// One alert as the caller asked for it.
struct CautionAlert {
    QWidget* parent = nullptr;   // modal on this window; none: on the application
    int buttons = 1;             // 1 action; 2 adds cancel; 3 adds alternate
    QString actionCaption;
    QString cancelCaption;
    QString alternateCaption;
    QString message;
    QString explanation;
};

enum class AlertAnswer { Action, Cancel, Alternate, None };

class CautionAlertPresenter {
public:
    virtual ~CautionAlertPresenter() = default;
    // Sounds the alert beep.
    virtual void beep() = 0;
    // Shows the alert and waits for the user's answer.
    virtual AlertAnswer present(const CautionAlert& alert) = 0;
};

namespace Globals {

// Buttons actually shown for a requested count: 1, 2 or 3.
int cautionButtonsShown(int requested);

// 2 for the action button, 0 for the alternate, 1 for anything else. Beeps
// first when gPref 10 is exactly 1.
int gCautionDlg(QWidget* parent, int buttons, const QString& actionCaption,
                const QString& cancelCaption, const QString& alternateCaption,
                const QString& message, const QString& explanation);

// A one-button "OK" alert; its result goes to gTempInt.
void gCautionDlg1(QWidget* parent, const QString& message, const QString& explanation);

// Replaces the presenter (not owned); nullptr restores the message box.
void setCautionAlertPresenter(CautionAlertPresenter* presenter);

} // namespace Globals
