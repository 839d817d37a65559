/*
 * Builds a CautionAlert from the caller's arguments and hands it to the presenter. It clamps the
 * button count and empties the captions of buttons that will not be shown. The presenter's answer
 * is then mapped to the numeric codes that callers test. The presenter is the installed one when
 * set, otherwise a single static message box.
 */
#include "app/cautionalert.h"

#include "core/globals.h"
#include "app/messageboxalert.h"

namespace {

CautionAlertPresenter* gPresenter = nullptr;

CautionAlertPresenter& presenter()
{
    static MessageBoxAlert messageBox;
    return gPresenter ? *gPresenter : messageBox;
}

} // namespace

namespace Globals {

int cautionButtonsShown(int requested)
{
    // Example: 0 or 1 gives 1, 2 gives 2, and 3 or 7 gives 3.
    return requested <= 1 ? 1 : requested >= 3 ? 3 : 2;
}

int gCautionDlg(QWidget* parent, int buttons, const QString& actionCaption,
                const QString& cancelCaption, const QString& alternateCaption,
                const QString& message, const QString& explanation)
{
    CautionAlertPresenter& p = presenter();
    if (gPref[prefBeep] == 1)
        p.beep();
    CautionAlert alert;
    alert.parent = parent;
    alert.buttons = cautionButtonsShown(buttons);
    alert.actionCaption = actionCaption;
    // Captions beyond the shown count are emptied, so a presenter never sees them.
    alert.cancelCaption = alert.buttons > 1 ? cancelCaption : QString();
    alert.alternateCaption = alert.buttons > 2 ? alternateCaption : QString();
    alert.message = message;
    alert.explanation = explanation;
    switch (p.present(alert)) {
    case AlertAnswer::Action: return 2;
    // With fewer than three buttons an Alternate answer counts as 1, the same as cancel.
    case AlertAnswer::Alternate: return alert.buttons > 2 ? 0 : 1;
    default: return 1;
    }
}

void gCautionDlg1(QWidget* parent, const QString& message, const QString& explanation)
{
    gTempInt = gCautionDlg(parent, 1, QStringLiteral("OK"), QString(), QString(), message,
                           explanation);
}

void setCautionAlertPresenter(CautionAlertPresenter* presenter)
{
    gPresenter = presenter;
}

} // namespace Globals
