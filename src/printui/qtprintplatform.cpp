/*
 * Implements the print platform on QPrinter. runPageSetup runs the page-setup dialog on a
 * high-resolution printer restored from saved setup text. restore rebuilds the page from that text
 * without a dialog. startRun hands the shared dialogs, alerts and parent to a new print run.
 */
#include "printui/qtprintplatform.h"

#include "printui/printdialogs.h"
#include "printui/printersetup.h"
#include "printui/qtprintrun.h"

#include <QPrinter>
#include <QPrinterInfo>

QtPrintPlatform::QtPrintPlatform(PrintDialogs& dialogs, PrintAlerts& alerts, QWidget* parent)
    : dialogs_(dialogs), alerts_(alerts), parent_(parent)
{
}

bool QtPrintPlatform::printerAvailable()
{
    // Qt's PDF output is always there, as on every Linux desktop.
    return true;
}

std::optional<PrinterPage> QtPrintPlatform::runPageSetup(const QByteArray& setupText)
{
    QPrinter printer(QPrinter::HighResolution);
    // Empty or unreadable setup text falls back to the system's default printer before the dialog
    // opens.
    if (setupText.isEmpty() || !PrinterSetup::apply(printer, setupText))
        PrinterSetup::selectPrinter(printer, QPrinterInfo::defaultPrinterName());
    if (!dialogs_.pageSetup(printer, parent_))
        return std::nullopt;
    return PrinterSetup::page(printer);
}

std::optional<PrinterPage> QtPrintPlatform::restore(const QByteArray& setupText)
{
    QPrinter printer(QPrinter::HighResolution);
    if (!PrinterSetup::apply(printer, setupText))
        return std::nullopt;
    return PrinterSetup::page(printer);
}

std::unique_ptr<PrintRun> QtPrintPlatform::startRun()
{
    return std::make_unique<QtPrintRun>(dialogs_, alerts_, parent_);
}
