#pragma once
// The page-setup and print dialogs, behind an interface tests replace.

class QPrinter;
class QWidget;

class PrintDialogs {
public:
    virtual ~PrintDialogs() = default;
    // Both change the printer only when the user accepts.
    virtual bool pageSetup(QPrinter& printer, QWidget* parent) = 0;
    virtual bool print(QPrinter& printer, QWidget* parent) = 0;
};

// Qt's dialogs; the page setup gets a printer chooser beside it, which Qt's
// own dialog lacks on Linux.
class QtPrintDialogs : public PrintDialogs {
public:
    bool pageSetup(QPrinter& printer, QWidget* parent) override;
    bool print(QPrinter& printer, QWidget* parent) override;
};
