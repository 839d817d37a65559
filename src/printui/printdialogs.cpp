#include "printui/printdialogs.h"

#include "printui/printersetup.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace {

// The page-setup dialog closes with this to reopen on another printer.
constexpr int kSwitchPrinter = 2;

QComboBox* addPrinterChooser(QDialog& dialog, const QPrinter& printer)
{
    auto* row = new QWidget(&dialog);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("プリンタ:"), row));
    auto* combo = new QComboBox(row);
    const QStringList printers = PrinterSetup::availablePrinters();
    for (const QString& name : printers)
        combo->addItem(name, name);
    combo->addItem(QStringLiteral("PDF ファイル"), QString());
    const QString current =
        printer.outputFormat() == QPrinter::NativeFormat ? printer.printerName() : QString();
    combo->setCurrentIndex(qMax(0, combo->findData(current)));
    layout->addWidget(combo, 1);
    if (auto* box = qobject_cast<QBoxLayout*>(dialog.layout()))
        box->insertWidget(0, row);
    else
        row->hide();
    return combo;
}

} // namespace

bool QtPrintDialogs::pageSetup(QPrinter& printer, QWidget* parent)
{
    // Qt's dialog is bound to one printer: choosing another reopens it there,
    // keeping the page and orientation chosen so far.
    const QByteArray original = PrinterSetup::describe(printer).encode();
    bool switched = false;
    for (;;) {
        QPageSetupDialog dialog(&printer, parent);
        dialog.setWindowTitle(QStringLiteral("ページ設定"));
        QComboBox* chooser = addPrinterChooser(dialog, printer);
        QString chosen;
        QObject::connect(chooser, &QComboBox::activated, &dialog, [&](int row) {
            chosen = chooser->itemData(row).toString();
            dialog.done(kSwitchPrinter);
        });
        const int result = dialog.exec();
        if (result == QDialog::Accepted)
            return true;
        if (result != kSwitchPrinter) {
            if (switched)
                PrinterSetup::apply(printer, original);
            return false;
        }
        switched = true;
        const QPageLayout layout = printer.pageLayout();
        PrinterSetup::selectPrinter(printer, chosen);
        printer.setPageSize(layout.pageSize());
        printer.setPageOrientation(layout.orientation());
    }
}

bool QtPrintDialogs::print(QPrinter& printer, QWidget* parent)
{
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat;
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("プリント"));
    // Qt's dialog selects a printer by name only when it shows, so a page
    // setup for PDF output would open on the first queue; its PDF entry is
    // the last one.
    if (toFile) {
        QMetaObject::invokeMethod(&dialog, [&dialog] {
            if (auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers")))
                printers->setCurrentIndex(printers->count() - 1);
        }, Qt::QueuedConnection);
    }
    // One picture is one page.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setMinMax(1, 1);
    return dialog.exec() == QDialog::Accepted;
}
