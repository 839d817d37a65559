/*
 * Opens the print settings sheet only when a page setup exists and the print list has entries, and
 * returns it already open without blocking.
 */
#include "printui/printsheet.h"

#include "print/printsetting.h"
#include "printui/printsettingdlg.h"

namespace PrintSheet {

PrintSettingDlg* ShowPanel2(PrintSetting& setting, QWidget* parent)
{
    if (setting.pPitem.empty())
        return nullptr;
    auto* sheet = new PrintSettingDlg(setting, parent);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    // With no parent to be modal on, the whole application is blocked instead.
    sheet->setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    sheet->InitApp();
    sheet->open();
    return sheet;
}

PrintSettingDlg* ShowPanel(PrintSetting& setting, QWidget* parent,
                           const std::function<bool()>& hasPageSetup)
{
    if (!hasPageSetup || !hasPageSetup())
        return nullptr;
    return ShowPanel2(setting, parent);
}

} // namespace PrintSheet
