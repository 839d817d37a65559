/*
 * Owns the dialogs, alerts and platform for one window. The platform is given current_, which
 * forwards each call to whatever dialogs_ holds at that moment, so setDialogs takes effect without
 * rebuilding the platform. Member order matters: alerts_ is built before platform_, whose
 * constructor takes it.
 */
#include "printui/printservices.h"

#include "print/printsetting.h"
#include "printui/qtprintalerts.h"
#include "printui/qtprintplatform.h"

PrintServices::PrintServices(QWidget* window)
    : dialogs_(std::make_unique<QtPrintDialogs>()),
      alerts_(std::make_unique<QtPrintAlerts>(window)),
      platform_(std::make_unique<QtPrintPlatform>(current_, *alerts_, window))
{
}

PrintServices::~PrintServices() = default;

void PrintServices::attach(PrintSetting& print)
{
    print.setPlatform(platform_.get(), alerts_.get());
}

void PrintServices::setDialogs(std::unique_ptr<PrintDialogs> dialogs)
{
    // A null argument restores Qt's dialogs, so CurrentDialogs never forwards through an empty
    // pointer.
    dialogs_ = dialogs ? std::move(dialogs) : std::make_unique<QtPrintDialogs>();
}

bool PrintServices::CurrentDialogs::pageSetup(QPrinter& printer, QWidget* parent)
{
    return owner_.dialogs_->pageSetup(printer, parent);
}

bool PrintServices::CurrentDialogs::print(QPrinter& printer, QWidget* parent)
{
    return owner_.dialogs_->print(printer, parent);
}
