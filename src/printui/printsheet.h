#pragma once
// Opening the print settings sheet from the main window's command.

#include <functional>

class PrintSetting;
class PrintSettingDlg;
class QWidget;

namespace PrintSheet {

// Opens the sheet on the print list, window-modal on the parent, and
// returns it; it deletes itself once closed. Nothing for an empty list.
PrintSettingDlg* ShowPanel2(PrintSetting& setting, QWidget* parent);

// The print-settings command: the sheet opens only once a page setup
// exists (hasPageSetup asks for one when there is none).
PrintSettingDlg* ShowPanel(PrintSetting& setting, QWidget* parent,
                           const std::function<bool()>& hasPageSetup);

} // namespace PrintSheet
