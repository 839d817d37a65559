/*
 * Tests PrinterSetup, which applies encoded page-setup text to a QPrinter and picks a printer
 * name, and QtPrintRun, which opens print jobs through fake dialogs and writes PDF output. The
 * first job of a run may show the print dialog; jobs opened without it reuse the accepted settings
 * and write to numbered files beside the chosen file, never over an existing name. PdfPage counts
 * the pages of each file written.
 */
#include "print/fakeprintplatform.h"
#include "printui/fakeprintdialogs.h"
#include "support/pdfpage.h"
#include "printui/printersetup.h"
#include "printui/qtprintrun.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Encodes an A4 setup of 595×842 points with the same margin on all four sides, in the form
// PrinterSetup::apply accepts.
QByteArray a4Pdf(double margin)
{
    PageSetupText t;
    t.pageSizeKey = QStringLiteral("A4");
    t.pageSizePoints = {595, 842};
    t.marginsPoints = {margin, margin, margin, margin};
    return t.encode();
}

// Returns false when no job opens, as on a cancelled dialog; otherwise paints a 10×10 black square
// and returns what finish() reports.
bool printDot(PrintRun& run, bool ask)
{
    const std::unique_ptr<PrintJob> job = run.open(a4Pdf(18), 1, ask, QStringLiteral("dot")).job;
    if (!job)
        return false;
    job->painter()->fillRect(0, 0, 10, 10, Qt::black);
    return job->finish();
}

} // namespace

TEST(PrinterSetup, TextAndLayoutAgreeInPoints)
{
    QPrinter printer;
    ASSERT_TRUE(PrinterSetup::apply(printer, a4Pdf(18)));
    EXPECT_EQ(printer.outputFormat(), QPrinter::PdfFormat);
    const PrinterPage page = PrinterSetup::page(printer);
    EXPECT_EQ(page.paper, QSizeF(595, 842));
    // Printable area: 595 − 2 × 18 = 559 wide and 842 − 2 × 18 = 806 high, starting at the
    // margins.
    EXPECT_EQ(page.printable, QRectF(18, 18, 559, 806));
    EXPECT_FALSE(page.landscape);
    EXPECT_EQ(PageSetupText::decode(page.setupText), PageSetupText::decode(a4Pdf(18)));
    // Text that does not decode as a page setup is refused.
    EXPECT_FALSE(PrinterSetup::apply(printer, "not ours"));
    // The margins are points whatever the job's resolution.
    printer.setResolution(360);
    EXPECT_EQ(PrinterSetup::page(printer).printable, QRectF(18, 18, 559, 806));
}

TEST(PrinterSetup, StoredPrinterOnlyWhenAvailable)
{
    const QStringList present{QStringLiteral("office"), QStringLiteral("photo")};
    const struct {
        const char* stored;
        const char* fallback;
        const char* chosen;
    } cases[] = {
        {"photo", "office", "photo"}, {"gone", "office", "office"},
        {"gone", "", ""},             {"", "office", ""},
        {"Photo", "office", "office"},
    };
    // The stored name is chosen only on an exact, case-sensitive match; otherwise the fallback is
    // used, and an empty stored name gives an empty result.
    for (const auto& c : cases)
        EXPECT_EQ(PrinterSetup::choosePrinter(QString::fromUtf8(c.stored), present,
                                              QString::fromUtf8(c.fallback)),
                  QString::fromUtf8(c.chosen))
            << c.stored;
}

TEST(QtPrintRun, LaterJobsWriteBesideTheChosenFileNeverOverIt)
{
    const struct {
        const char* first;
        int n;
        const char* name;
    } names[] = {{"/d/out.pdf", 2, "/d/out-2.pdf"}, {"/d/out", 3, "/d/out-3"},
                 {"/d.x/a.b.pdf", 2, "/d.x/a.b-2.pdf"}};
    // The number goes before the last suffix of the file name, or at the end when there is none;
    // dots in folder names are ignored.
    for (const auto& c : names)
        EXPECT_EQ(QtPrintRun::numberedFile(QString::fromUtf8(c.first), c.n), QString::fromUtf8(c.name));

    QTemporaryDir dir;
    FakePrintDialogs dialogs;
    dialogs.outputFile = dir.filePath(QStringLiteral("out.pdf"));
    QFile taken(dir.filePath(QStringLiteral("out-2.pdf")));
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.write("keep");
    taken.close();
    // A dangling link is a taken name too: nothing is written through it.
    const QString target = dir.filePath(QStringLiteral("elsewhere.pdf"));
    // With out-2.pdf a file and out-3.pdf a dangling link, the second and third jobs must skip to
    // out-4.pdf and out-5.pdf.
    ASSERT_TRUE(QFile::link(target, dir.filePath(QStringLiteral("out-3.pdf"))));

    FakePrintAlerts alerts;
    QtPrintRun run(dialogs, alerts, nullptr);
    EXPECT_TRUE(printDot(run, true));
    EXPECT_TRUE(printDot(run, false));
    EXPECT_TRUE(printDot(run, false));
    // Only the first job asked the dialog.
    EXPECT_EQ(dialogs.prints, 1);
    for (const char* name : {"out.pdf", "out-4.pdf", "out-5.pdf"})
        EXPECT_EQ(PdfPage::count(dir.filePath(QString::fromLatin1(name))), 1) << name;
    ASSERT_TRUE(taken.open(QIODevice::ReadOnly));
    EXPECT_EQ(taken.readAll(), QByteArray("keep"));
    EXPECT_FALSE(QFileInfo::exists(target));
    // The link is left as it was and its missing target is never created.
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("out-3.pdf"))).isSymLink());
}

TEST(QtPrintRun, SettingsOfTheAcceptedDialogCarryToLaterJobs)
{
    QTemporaryDir dir;
    FakePrintDialogs dialogs;
    dialogs.onPrint = [&](QPrinter& p) {
        p.setOutputFileName(dir.filePath(QStringLiteral("o.pdf")));
        p.setColorMode(QPrinter::GrayScale);
        p.setCopyCount(2);
        return true;
    };
    FakePrintAlerts alerts;
    QtPrintRun run(dialogs, alerts, nullptr);
    // Open a job without a dialog and look at its printer through the page.
    ASSERT_TRUE(printDot(run, true));
    const std::unique_ptr<PrintJob> later = run.open(a4Pdf(18), 5, false, QString()).job;
    ASSERT_TRUE(later);
    auto* printer = static_cast<QPrinter*>(later->painter()->device());
    EXPECT_EQ(printer->colorMode(), QPrinter::GrayScale);
    EXPECT_EQ(printer->copyCount(), 2);
    // The later job keeps the dialog's colour mode and copy count; its resolution reads 360.
    EXPECT_EQ(printer->resolution(), 360);
    EXPECT_TRUE(later->finish());
    // The first job took o.pdf, so this one writes o-2.pdf.
    EXPECT_EQ(PdfPage::count(dir.filePath(QStringLiteral("o-2.pdf"))), 1);
}

TEST(QtPrintRun, CancelledOrLandscapeDialogOpensNoJob)
{
    QTemporaryDir dir;
    FakePrintDialogs dialogs;
    dialogs.outputFile = dir.filePath(QStringLiteral("x.pdf"));
    FakePrintAlerts alerts;
    QtPrintRun run(dialogs, alerts, nullptr);

    dialogs.onPrint = [](QPrinter&) { return false; };
    OpenedJob cancelled = run.open(a4Pdf(18), 1, true, QString());
    EXPECT_FALSE(cancelled.job);
    // A cancelled dialog is reported as cancelled rather than as a failure.
    EXPECT_TRUE(cancelled.cancelled);

    dialogs.onPrint = [&](QPrinter& p) {
        p.setOutputFileName(dialogs.outputFile);
        p.setPageOrientation(QPageLayout::Landscape);
        return true;
    };
    EXPECT_FALSE(run.open(a4Pdf(18), 1, true, QString()).job);
    ASSERT_EQ(alerts.shown.size(), 1);
    EXPECT_EQ(alerts.shown[0].message, QStringLiteral("印刷方向の回転には対応していません。"));
    // A landscape choice raises one alert and no output file is created.
    EXPECT_FALSE(QFile::exists(dialogs.outputFile));
}
