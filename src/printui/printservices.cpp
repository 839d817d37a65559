#include "printui/printservices.h"

#include "print/printsetting.h"
#include "printui/printdialogs.h"
#include "printui/qtprintalerts.h"
#include "printui/qtprintplatform.h"

PrintServices::PrintServices(QWidget* window, std::unique_ptr<PrintDialogs> dialogs)
    : dialogs_(dialogs ? std::move(dialogs) : std::make_unique<QtPrintDialogs>()),
      alerts_(std::make_unique<QtPrintAlerts>(window)),
      platform_(std::make_unique<QtPrintPlatform>(*dialogs_, *alerts_, window))
{
}

PrintServices::~PrintServices() = default;

void PrintServices::attach(PrintSetting& print)
{
    print.setPlatform(platform_.get(), alerts_.get());
}
