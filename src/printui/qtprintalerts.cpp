/*
 * Routes printing's caution and question alerts to the application's caution dialogs, parented on
 * the stored window.
 */
#include "printui/qtprintalerts.h"

#include "app/cautionalert.h"

void QtPrintAlerts::caution(bool onWindow, const QString& message, const QString& explanation)
{
    Globals::gCautionDlg1(onWindow ? window_ : nullptr, message, explanation);
}

bool QtPrintAlerts::ask(const QString& action, const QString& cancel, const QString& message,
                        const QString& explanation)
{
    // 2 is the result code of the action button.
    return Globals::gCautionDlg(window_, 2, action, cancel, QString(), message, explanation) == 2;
}
