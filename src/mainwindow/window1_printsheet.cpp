// The print-settings command: the print settings sheet over the window.
#include "mainwindow/window1.h"

#include "print/printsetting.h"
#include "printui/printsettingdlg.h"
#include "printui/printsheet.h"

void Window1::ShowPanel()
{
    if (!pPrintSetting_)
        return;
    PrintSetting* print = pPrintSetting_;
    // A page setup exists once its text does.
    const auto hasPageSetup = [print] {
        return !print->pPrintSetup.value(QStringLiteral("SetupString")).toString().isEmpty();
    };
    PrintSettingDlg* sheet = PrintSheet::ShowPanel(*print, this, hasPageSetup);
    if (!sheet)
        return;
    // Rows deleted in the sheet take their print badges with them.
    connect(sheet, &QDialog::finished, this, [this] {
        SetBtnStat(currentInputs().selection);
        Canvas1()->update();
    });
}
