#pragma once
// Printing on Qt's printers: CUPS queues, or Qt's PDF output where there is
// no printer, as Linux desktops offer it.

#include "print/printplatform.h"

class PrintDialogs;
class QWidget;

class QtPrintPlatform : public PrintPlatform {
public:
    // The dialogs and alerts are not owned; dialogs are modal on parent.
    QtPrintPlatform(PrintDialogs& dialogs, PrintAlerts& alerts, QWidget* parent);

    bool printerAvailable() override;
    std::optional<PrinterPage> runPageSetup(const QByteArray& setupText) override;
    std::optional<PrinterPage> restore(const QByteArray& setupText) override;
    std::unique_ptr<PrintRun> startRun() override;

private:
    PrintDialogs& dialogs_;
    PrintAlerts& alerts_;
    QWidget* parent_;
};
