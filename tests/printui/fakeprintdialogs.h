#pragma once
// Print dialogs for tests: they answer at once and change the printer as a
// user would have.

#include "printui/printdialogs.h"

#include <QList>
#include <QPageLayout>
#include <QPrinter>

#include <functional>

class FakePrintDialogs : public PrintDialogs {
public:
    // What the user does in the page-setup dialog; accepted unless it says no.
    std::function<bool(QPrinter&)> onPageSetup = [](QPrinter&) { return true; };
    // What the user does in the print dialog: by default print to outputFile.
    std::function<bool(QPrinter&)> onPrint = [this](QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(outputFile);
        return true;
    };
    QString outputFile;
    int pageSetups = 0;
    int prints = 0;

    bool pageSetup(QPrinter& printer, QWidget*) override
    {
        ++pageSetups;
        return onPageSetup(printer);
    }
    bool print(QPrinter& printer, QWidget*) override
    {
        ++prints;
        return onPrint(printer);
    }
};
