#include "printui/qtprintrun.h"

#include "core/thumbfiles.h"
#include "printui/printdialogs.h"
#include "printui/pdfoutput.h"
#include "printui/printersetup.h"

#include <QFileInfo>
#include <QPainter>
#include <QPrintEngine>

#include <cups/cups.h>

namespace {

// Qt keeps a CUPS job's options as this print-engine property: a list of
// alternating names and values.
constexpr auto kCupsOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

void setCupsOption(QStringList& options, const QString& name, const QString& value)
{
    for (qsizetype i = 0; i + 1 < options.size(); i += 2) {
        if (options[i] == name) {
            options[i + 1] = value;
            return;
        }
    }
    options << name << value;
}

// One picture per sheet at the size we computed: no pages per sheet from the
// dialog's properties and no rescaling by CUPS.
void forceOnePictureAtItsSize(QPrinter& printer)
{
    if (printer.outputFormat() != QPrinter::NativeFormat)
        return;
    QStringList options = printer.printEngine()->property(kCupsOptions).toStringList();
    setCupsOption(options, QStringLiteral("number-up"), QStringLiteral("1"));
    setCupsOption(options, QStringLiteral("print-scaling"), QStringLiteral("none"));
    printer.printEngine()->setProperty(kCupsOptions, options);
}

// Qt's CUPS back end drops the result of handing the job to CUPS, and it
// does so on this thread as the painter ends: the last IPP status of this
// thread is that hand-over's (a queue refusing jobs, no CUPS server).
bool cupsTookTheJob()
{
    return cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE;
}

class QtPrintJob : public PrintJob {
public:
    // A PDF job writes where pdf says and puts its file in place at its end.
    QtPrintJob(std::unique_ptr<QPrinter> printer, std::unique_ptr<PdfOutput> pdf)
        : printer_(std::move(printer)), pdf_(std::move(pdf))
    {
    }
    bool begin() { return painter_.begin(printer_.get()); }
    QPainter* painter() override { return painter_.isActive() ? &painter_ : nullptr; }
    bool finish() override
    {
        if (!painter_.end())
            return false;
        if (pdf_)
            return pdf_->commit();
        return printer_->outputFormat() != QPrinter::NativeFormat || cupsTookTheJob();
    }

private:
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<PdfOutput> pdf_;
    QPainter painter_;   // ends before the printer and the file go
};

} // namespace

QtPrintRun::QtPrintRun(PrintDialogs& dialogs, PrintAlerts& alerts, QWidget* parent)
    : dialogs_(dialogs), alerts_(alerts), parent_(parent)
{
}

QString QtPrintRun::numberedFile(const QString& first, int n)
{
    const QFileInfo info(first);
    const QString suffix = info.suffix();
    const QString base = suffix.isEmpty() ? first : first.left(first.size() - suffix.size() - 1);
    return base + QLatin1Char('-') + QString::number(n)
        + (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
}

QString QtPrintRun::nextOutputFile()
{
    // Beside the file the user chose, never over it, an earlier job's or
    // anything else of that name: the name is taken by creating the file
    // exclusively, so a link (even a dangling one) is never written through.
    for (;;) {
        const QString name = numberedFile(accepted_->outputFile, ++fileNumber_);
        switch (ThumbFiles::writeNew(name, QByteArray())) {
        case ThumbFiles::WriteResult::Written:
            return name;
        case ThumbFiles::WriteResult::Exists:
            continue;
        case ThumbFiles::WriteResult::Failed:
            return QString();
        }
    }
}

bool QtPrintRun::reuse(QPrinter& printer, QString& createdFile)
{
    const Accepted& a = *accepted_;
    printer.setOutputFormat(a.format);
    if (a.format == QPrinter::NativeFormat && printer.printerName() != a.printerName)
        printer.setPrinterName(a.printerName);
    if (!a.outputFile.isEmpty()) {
        createdFile = nextOutputFile();
        if (createdFile.isEmpty())
            return false;
        printer.setOutputFileName(createdFile);
    }
    printer.setColorMode(a.colour);
    printer.setCopyCount(a.copies);
    printer.setDuplex(a.duplex);
    return true;
}

OpenedJob QtPrintRun::open(const QByteArray& setupText, int factor, bool ask, const QString& title)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(title);
    std::optional<PageSetupText> text = PageSetupText::decode(setupText);
    QString createdFile;
    if (!ask && accepted_ && text) {
        // The page comes from the page setup, the printer from the dialog.
        text->printerName = accepted_->format == QPrinter::NativeFormat ? accepted_->printerName : QString();
        PrinterSetup::apply(*printer, text->encode());
        if (!reuse(*printer, createdFile))
            return {};
    } else {
        PrinterSetup::apply(*printer, setupText);
    }
    if (ask) {
        if (!dialogs_.print(*printer, parent_))
            return {nullptr, true};
        if (printer->pageLayout().orientation() == QPageLayout::Landscape) {
            alerts_.caution(true, QStringLiteral("印刷方向の回転には対応していません。"),
                            QStringLiteral("用紙設定をやり直して下さい。"));
            return {nullptr, true};
        }
        accepted_ = Accepted{printer->outputFormat(), printer->printerName(), printer->outputFileName(),
                             printer->colorMode(), printer->copyCount(), printer->duplex()};
        fileNumber_ = 1;
    }
    printer->setResolution(72 * factor);
    forceOnePictureAtItsSize(*printer);
    std::unique_ptr<PdfOutput> pdf;
    if (printer->outputFormat() == QPrinter::PdfFormat) {
        // The empty numbered file that holds the name goes if the job fails.
        pdf = PdfOutput::beside(printer->outputFileName(), !createdFile.isEmpty());
        if (!pdf)
            return {};
        printer->setOutputFileName(pdf->workFile());
    }
    auto job = std::make_unique<QtPrintJob>(std::move(printer), std::move(pdf));
    if (!job->begin())
        return {};
    return {std::move(job)};
}
