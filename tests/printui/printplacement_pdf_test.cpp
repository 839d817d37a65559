// The placement measured where it ends up: the real engine prints through
// Qt's PDF output and poppler renders the page.
#include "print/printsetting.h"
#include "printui/fakeprintdialogs.h"
#include "printui/printrig.h"
#include "support/pdfpage.h"
#include "support/globalsguard.h"

#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Printed {
    QRectF ink;   // points from the paper's corner
    int pages = 0;
    QImage page;  // rendered at kMarkDpi, when asked for
};

constexpr int kMarkDpi = 600;

struct CutMarks {
    bool on = false;
    qint64 adjust = 0;   // 0.1 mm
};

// Page setup on a PDF printer with the given paper and margins, then the
// print command on one listed picture.
Printed printOne(const QPageSize& paper, double margin, const char* area, QSize picture,
                 int rotate, int factor, CutMarks marks = {})
{
    GlobalsGuard guard;
    QTemporaryDir dir;
    const QString jpeg = dir.filePath(QStringLiteral("p.jpg"));
    if (!PdfPage::writeDarkJpeg(jpeg, picture))
        return {};

    FakePrintDialogs dialogs;
    dialogs.outputFile = dir.filePath(QStringLiteral("out.pdf"));
    dialogs.onPageSetup = [&](QPrinter& p) {
        p.setPageSize(paper);
        p.setPageMargins({margin, margin, margin, margin}, QPageLayout::Point);
        return true;
    };
    PrintRig rig(dialogs);
    PrintSetting& ps = rig.ps;
    ps.pPref[12] = factor;
    ps.pPref[5] = marks.on ? 1 : 0;
    ps.pPref[6] = marks.adjust;
    PrintItem item;
    item.path = jpeg;
    item.selected = true;
    item.rotate = rotate;
    item.areaName = QString::fromUtf8(area);
    ps.pPitem = {item};
    ps.PrintImage();
    return {PdfPage::inkBounds(dialogs.outputFile), PdfPage::count(dialogs.outputFile),
            marks.on ? PdfPage::render(dialogs.outputFile, kMarkDpi) : QImage()};
}

// The dark runs of the rows from top to bottom (pixels): each [first, last]
// column darker than mid grey in at least one of those rows.
QList<QPair<int, int>> darkRuns(const QImage& page, int top, int bottom)
{
    QList<QPair<int, int>> runs;
    const QImage grey = page.convertToFormat(QImage::Format_Grayscale8);
    int start = -1;
    for (int x = 0; x <= grey.width(); ++x) {
        bool dark = false;
        for (int y = std::max(0, top); x < grey.width() && y <= std::min(bottom, grey.height() - 1); ++y)
            dark = dark || grey.constScanLine(y)[x] < 128;
        if (dark && start < 0)
            start = x;
        if (!dark && start >= 0) {
            runs.append({start, x - 1});
            start = -1;
        }
    }
    return runs;
}

void expectNear(const QRectF& got, const QRectF& want, const std::string& what)
{
    EXPECT_NEAR(got.left(), want.left(), 1.0) << what;
    EXPECT_NEAR(got.top(), want.top(), 1.0) << what;
    if (want.width() > 0) {
        EXPECT_NEAR(got.width(), want.width(), 1.0) << what;
    }
    EXPECT_NEAR(got.height(), want.height(), 1.0) << what;
}

} // namespace

TEST(PdfPlacement, LOnA4EveryQuarterTurnAtBothFactors)
{
    for (const int factor : {1, 5}) {
        for (int rotate = 0; rotate <= 3; ++rotate) {
            const Printed p = printOne(QPageSize(QPageSize::A4), 18, "縦 - L", {3000, 2000}, rotate, factor);
            // No margin comes off an area smaller than the paper; turned once
            // the picture is 2000 x 3000 and the height limits.
            const QRectF want = rotate % 2 ? QRectF(18, 18, 240, 360) : QRectF(18, 18, 252, 168);
            const std::string what = "factor " + std::to_string(factor) + " turn " + std::to_string(rotate);
            EXPECT_EQ(p.pages, 1) << what;
            expectNear(p.ink, want, what);
        }
    }
}

TEST(PdfPlacement, A4AreaLosesTheMarginsWithinOnePoint)
{
    const struct {
        QSizeF paper;
        QRectF want;   // width 0: runs off the paper, not measured
    } cases[] = {
        {{595, 842}, {18, 18, 559, 419}},
        {{596, 842}, {18, 18, 560, 420}},   // area one point narrower: margins off
        {{597, 842}, {18, 18, 0, 446}},     // two points narrower: the area's own width
    };
    for (const auto& c : cases) {
        for (const int factor : {1, 5}) {
            const QPageSize paper(c.paper, QPageSize::Point, QString(), QPageSize::ExactMatch);
            const Printed p = printOne(paper, 18, "縦 - A4", {4000, 3000}, 0, factor);
            const std::string what = "paper " + std::to_string(int(c.paper.width())) + " factor "
                + std::to_string(factor);
            EXPECT_EQ(p.pages, 1) << what;
            expectNear(p.ink, c.want, what);
        }
    }
}

// The cut marks print as dark lines one printer dot wide, 5 points long at
// both ends of the printable width, on the paper's bottom edge moved down
// by the adjustment.
TEST(PdfPlacement, CutMarksPrintDark)
{
    const struct {
        int factor;
        qint64 adjust;
    } cases[] = {{5, 0}, {5, -50}, {1, -50}};
    for (const auto& c : cases) {
        const std::string what = "factor " + std::to_string(c.factor) + " adjust " + std::to_string(c.adjust);
        const Printed p = printOne(QPageSize(QPageSize::A4), 18, "縦 - L", {300, 200}, 0, c.factor,
                                   {true, c.adjust});
        ASSERT_FALSE(p.page.isNull()) << what;
        // Where the mark lies, in points from the paper's top, as the
        // engine truncates it to whole dots.
        const int dotY = static_cast<int>(c.factor * (824 + c.adjust * 72 / 254.0));
        const double y = 18 + double(dotY) / c.factor;
        const double px = kMarkDpi / 72.0;
        const int row = static_cast<int>(y * px);
        const auto runs = darkRuns(p.page, row - 2, row + 2);
        ASSERT_EQ(runs.size(), 2) << what;
        const QPair<double, double> want[] = {{18, 23}, {572, 577}};
        for (int i = 0; i < 2; ++i) {
            EXPECT_NEAR(runs[i].first, want[i].first * px, 2) << what;
            EXPECT_NEAR(runs[i].second + 1, want[i].second * px, 2) << what;
        }
        // Dark, not a pale hairline: nearly black at the mark's middle.
        const QImage grey = p.page.convertToFormat(QImage::Format_Grayscale8);
        int darkest = 255;
        for (int r = std::max(0, row - 2); r <= std::min(row + 2, grey.height() - 1); ++r)
            darkest = std::min<int>(darkest, grey.constScanLine(r)[int(20 * px)]);
        EXPECT_LT(darkest, 64) << what;
    }
}
