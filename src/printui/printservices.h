#pragma once
// Qt's printers, dialogs and alerts for the print settings object of one
// main window, kept together for as long as that window lives.

#include "printui/printdialogs.h"

#include <memory>

class PrintSetting;
class QtPrintAlerts;
class QtPrintPlatform;
class QWidget;

class PrintServices {
public:
    // Dialogs and alerts are modal on window.
    explicit PrintServices(QWidget* window);
    ~PrintServices();
    PrintServices(const PrintServices&) = delete;
    PrintServices& operator=(const PrintServices&) = delete;

    // Gives the print settings object these printers and alerts.
    void attach(PrintSetting& print);

    // Replaces Qt's dialogs (tests answer them without a user).
    void setDialogs(std::unique_ptr<PrintDialogs> dialogs);

private:
    // What the platform holds: it asks whichever dialogs are current.
    class CurrentDialogs : public PrintDialogs {
    public:
        explicit CurrentDialogs(PrintServices& owner) : owner_(owner) {}
        bool pageSetup(QPrinter& printer, QWidget* parent) override;
        bool print(QPrinter& printer, QWidget* parent) override;

    private:
        PrintServices& owner_;
    };

    std::unique_ptr<PrintDialogs> dialogs_;
    CurrentDialogs current_{*this};
    std::unique_ptr<QtPrintAlerts> alerts_;
    std::unique_ptr<QtPrintPlatform> platform_;
};
