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
};

// Page setup on a PDF printer with the given paper and margins, then the
// print command on one listed picture.
Printed printOne(const QPageSize& paper, double margin, const char* area, QSize picture,
                 int rotate, int factor)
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
    ps.pPref[5] = 0;
    PrintItem item;
    item.path = jpeg;
    item.selected = true;
    item.rotate = rotate;
    item.areaName = QString::fromUtf8(area);
    ps.pPitem = {item};
    ps.PrintImage();
    return {PdfPage::inkBounds(dialogs.outputFile), PdfPage::count(dialogs.outputFile)};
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
