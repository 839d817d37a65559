#pragma once
// One run of the print command on Qt's printers. The first accepted print
// dialog's settings (printer, colour, copies, duplex, output file) carry to
// the jobs opened without a dialog.

#include "print/printplatform.h"

#include <QPrinter>

#include <optional>

class PrintDialogs;
class QWidget;

class QtPrintRun : public PrintRun {
public:
    QtPrintRun(PrintDialogs& dialogs, PrintAlerts& alerts, QWidget* parent);

    OpenedJob open(const QByteArray& setupText, int factor, bool ask, const QString& title) override;

    // "dir/name.pdf" with "-n" before the extension.
    static QString numberedFile(const QString& first, int n);

private:
    struct Accepted {
        QPrinter::OutputFormat format = QPrinter::PdfFormat;
        QString printerName;
        QString outputFile;
        QPrinter::ColorMode colour = QPrinter::Color;
        int copies = 1;
        QPrinter::DuplexMode duplex = QPrinter::DuplexNone;
    };

    // False when no output file could be made; createdFile names the one
    // made for this job.
    bool reuse(QPrinter& printer, QString& createdFile);
    // Creates the next free numbered file; empty when none can be created.
    QString nextOutputFile();

    PrintDialogs& dialogs_;
    PrintAlerts& alerts_;
    QWidget* parent_;
    std::optional<Accepted> accepted_;
    int fileNumber_ = 1;
};
