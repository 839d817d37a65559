// Runs the print command on one picture with Qt's PDF output, as the
// application does after an accepted print dialog, and prints where the
// picture was placed, in points from the paper's top-left corner.
#include "core/globals.h"
#include "print/printplacement.h"
#include "print/printsetting.h"
#include "printui/printdialogs.h"
#include "printui/printservices.h"

#include <QApplication>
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

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: bench_print PICTURE OUT.pdf [AREA] [ROTATE] [FACTOR]\n");
        return 2;
    }
    const QString area = args.size() > 3 ? args[3] : QStringLiteral("縦 - A4");
    const int rotate = args.size() > 4 ? args[4].toInt() : 0;
    const int factor = args.size() > 5 ? args[5].toInt() : 5;

    PrintServices services(nullptr);
    services.setDialogs(std::make_unique<ToFile>(args[2]));
    PrintSetting print;
    services.attach(print);
    print.InitApp();
    print.PrintSetup();
    print.pPref[12] = factor;
    print.pPref[5] = 0;
    PrintItem item;
    item.path = args[1];
    item.fname = args[1];
    item.rotate = rotate;
    item.areaName = area;
    item.selected = true;
    print.pPitem = {item};
    print.PrintImage();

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
