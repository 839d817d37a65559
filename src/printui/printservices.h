#pragma once
// Qt's printers, dialogs and alerts for the print settings object of one
// main window, kept together for as long as that window lives.

#include <memory>

class PrintDialogs;
class PrintSetting;
class QtPrintAlerts;
class QtPrintPlatform;
class QWidget;

class PrintServices {
public:
    // Dialogs and alerts are modal on window. Tests pass their own dialogs.
    explicit PrintServices(QWidget* window, std::unique_ptr<PrintDialogs> dialogs = {});
    ~PrintServices();
    PrintServices(const PrintServices&) = delete;
    PrintServices& operator=(const PrintServices&) = delete;

    // Gives the print settings object these printers and alerts.
    void attach(PrintSetting& print);

private:
    std::unique_ptr<PrintDialogs> dialogs_;
    std::unique_ptr<QtPrintAlerts> alerts_;
    std::unique_ptr<QtPrintPlatform> platform_;
};
