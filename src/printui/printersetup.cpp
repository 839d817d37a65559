/*
 * Moves page settings between a QPrinter and a PageSetupText. describe reads the printer into the
 * text, apply writes a decoded text back, and page adds the paper and printable rectangles in
 * points. selectPrinter is the one place a printer is switched, so its margins always restart at
 * the new printer's minimum before apply raises them to the stored values.
 */
#include "printui/printersetup.h"

#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

namespace PrinterSetup {

namespace {

// Scans every id up to LastPageSize for the stored key; an unknown key yields Custom, which makes
// apply build the size from the stored points instead.
QPageSize::PageSizeId idOfKey(const QString& key)
{
    for (int i = 0; i <= QPageSize::LastPageSize; ++i) {
        const auto id = static_cast<QPageSize::PageSizeId>(i);
        if (QPageSize::key(id) == key)
            return id;
    }
    return QPageSize::Custom;
}

} // namespace

QStringList availablePrinters()
{
    return QPrinterInfo::availablePrinterNames();
}

// Examples: stored "" stays "" (PDF) even when printers exist; stored "A" with available {"B"} and
// fallback "B" gives "B"; with fallback "C", not available, it gives "" and the job falls back to
// PDF output.
QString choosePrinter(const QString& stored, const QStringList& available, const QString& fallback)
{
    if (stored.isEmpty())
        return {};
    if (available.contains(stored))
        return stored;
    return available.contains(fallback) ? fallback : QString();
}

void selectPrinter(QPrinter& printer, const QString& name)
{
    if (name.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
    } else {
        printer.setOutputFormat(QPrinter::NativeFormat);
        printer.setPrinterName(name);
    }
    printer.setFullPage(false);
    // The minimum margins are read after the switch, so they belong to the newly chosen printer,
    // not the previous one.
    printer.setPageMargins(printer.pageLayout().minimumMargins(), QPageLayout::Point);
}

bool apply(QPrinter& printer, const QByteArray& setupText)
{
    const std::optional<PageSetupText> text = PageSetupText::decode(setupText);
    if (!text)
        return false;
    selectPrinter(printer, choosePrinter(text->printerName, availablePrinters(),
                                         QPrinterInfo::defaultPrinterName()));
    QPageSize size;
    const QPageSize::PageSizeId id = idOfKey(text->pageSizeKey);
    if (id != QPageSize::Custom)
        size = QPageSize(id);
    else
        size = QPageSize(text->pageSizePoints, QPageSize::Point, QString(), QPageSize::ExactMatch);
    if (!size.isValid())
        return false;
    printer.setPageSize(size);
    printer.setPageOrientation(text->landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    // A printer with larger minimum margins keeps its minimum.
    const QMarginsF minimum = printer.pageLayout().minimumMargins();
    const QMarginsF& m = text->marginsPoints;
    // Each side is raised separately: a stored left margin of 10 points on a printer whose minimum
    // is 18 becomes 18, while a stored 30 stays 30.
    printer.setPageMargins({qMax(m.left(), minimum.left()), qMax(m.top(), minimum.top()),
                            qMax(m.right(), minimum.right()), qMax(m.bottom(), minimum.bottom())},
                           QPageLayout::Point);
    return true;
}

PageSetupText describe(const QPrinter& printer)
{
    const QPageLayout layout = printer.pageLayout();
    PageSetupText t;
    // PDF output leaves the name empty, which choosePrinter later reads as PDF output again.
    if (printer.outputFormat() == QPrinter::NativeFormat)
        t.printerName = printer.printerName();
    t.pageSizeKey = QPageSize::key(layout.pageSize().id());
    t.pageSizePoints = layout.pageSize().size(QPageSize::Point);
    t.landscape = layout.orientation() == QPageLayout::Landscape;
    t.marginsPoints = layout.margins(QPageLayout::Point);
    return t;
}

PrinterPage page(const QPrinter& printer)
{
    const QPageLayout layout = printer.pageLayout();
    PrinterPage p;
    p.setupText = describe(printer).encode();
    p.paper = layout.fullRect(QPageLayout::Point).size();
    p.printable = layout.paintRect(QPageLayout::Point);
    p.landscape = layout.orientation() == QPageLayout::Landscape;
    return p;
}

} // namespace PrinterSetup
