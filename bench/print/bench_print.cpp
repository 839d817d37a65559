// Runs the print command on one picture with Qt's PDF output, as the
// application does after an accepted print dialog, and prints where the
// picture was placed, in points from the paper's top-left corner. A console
// driver: what the application would say in an alert goes to standard error
// and the exit status is 1.
#include "core/globals.h"
#include "print/printarea.h"
#include "print/printplacement.h"
#include "print/printsetting.h"
#include "printui/printdialogs.h"
#include "printui/qtprintplatform.h"

#include <QApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QPrinter>

#include <cstdio>

namespace {

// Answers both dialogs at once: A4 with 18-point margins, output to a file.
class ToFile : public PrintDialogs {
public:
    explicit ToFile(QString out) : out_(std::move(out)) {}
    bool pageSetup(QPrinter& printer, QWidget*) override
    {
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageMargins({18, 18, 18, 18}, QPageLayout::Point);
        return true;
    }
    bool print(QPrinter& printer, QWidget*) override
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(out_);
        return true;
    }

private:
    QString out_;
};

// No alert can be seen or answered here: each is written out and counts as
// a failure.
class ToStderr : public PrintAlerts {
public:
    void caution(bool, const QString& message, const QString& explanation) override
    {
        report(message, explanation);
    }
    bool ask(const QString&, const QString&, const QString& message, const QString& explanation) override
    {
        report(message, explanation);
        return false;
    }
    bool failed = false;

private:
    void report(const QString& message, const QString& explanation)
    {
        failed = true;
        std::fprintf(stderr, "bench_print: %s\n", qUtf8Printable(message));
        if (!explanation.isEmpty())
            std::fprintf(stderr, "%s\n", qUtf8Printable(explanation));
    }
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    bool cutMarksOk = true;
    const qint64 cutMarkAdjust = args.size() > 6 ? args[6].toLongLong(&cutMarksOk) : 0;
    const QString area = args.size() > 3 ? args[3] : QStringLiteral("縦 - A4");
    // An unknown area would place nothing and still look like a result.
    if (args.size() < 3 || args.size() > 7 || !cutMarksOk || PrintSettingGlobal::areaIndex(area) == 0) {
        std::fprintf(stderr, "usage: bench_print PICTURE OUT.pdf [AREA] [ROTATE] [FACTOR] [CUTMARKS]\n"
                             "AREA: a print area name such as \"縦 - A4\" or \"横 - L\"\n"
                             "CUTMARKS: print cut marks, moved down by this many 0.1 mm\n");
        return 2;
    }
    const int rotate = args.size() > 4 ? args[4].toInt() : 0;
    const int factor = args.size() > 5 ? args[5].toInt() : 5;

    ToFile dialogs(args[2]);
    ToStderr alerts;
    QtPrintPlatform platform(dialogs, alerts, nullptr);
    PrintSetting print;
    print.setPlatform(&platform, &alerts);
    print.InitApp();
    print.PrintSetup();
    if (alerts.failed)
        return 1;
    print.pPref[12] = factor;
    print.pPref[5] = args.size() > 6 ? 1 : 0;
    print.pPref[6] = cutMarkAdjust;
    PrintItem item;
    item.path = args[1];
    item.fname = args[1];
    item.rotate = rotate;
    item.areaName = area;
    item.selected = true;
    print.pPitem = {item};
    print.PrintImage();
    if (alerts.failed)
        return 1;
    if (!QFileInfo::exists(args[2])) {
        std::fprintf(stderr, "bench_print: nothing was printed to %s\n", qUtf8Printable(args[2]));
        return 1;
    }

    QImageReader reader(args[1]);
    QSize size = reader.size();
    if (rotate == 1 || rotate == 3)
        size.transpose();
    const PrintPlacement::PageGeometry page = PrintPlacement::pageGeometry(print.pPrintSetup);
    const int f = PrintPlacement::resolutionFactor(factor);
    const QRect placed = PrintPlacement::placedRect(page, area, size, f);
    std::printf("placed %d %d %g %g points, %d dpi\n", page.left, page.top,
                placed.width() / double(f), placed.height() / double(f), PrintPlacement::dotsPerInch(f));
    return 0;
}
