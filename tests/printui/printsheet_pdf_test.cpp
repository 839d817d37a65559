// What the sheet's preview shows is what prints: the sheet is confirmed
// with its buttons, the engine prints through Qt's PDF output, and the
// picture measured on the page is the preview's picture within one preview
// pixel.
#include "print/printpreview.h"
#include "print/printsetting.h"
#include "printui/fakeprintdialogs.h"
#include "printui/printrig.h"
#include "support/pdfpage.h"
#include "printui/printpreviewcanvas.h"
#include "printui/printsettingdlg.h"
#include "support/fakecautionalert.h"
#include "support/globalsguard.h"

#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct Case {
    const char* area;
    QSize picture;
    int turnsRight;   // presses of "右回転"
    QPageSize::PageSizeId paper = QPageSize::A4;
};

TEST(SheetPrintsWhatItPreviews, PdfMatchesThePreviewWithinOnePixel)
{
    const Case cases[] = {
        {"縦 - A4", {800, 600}, 0},
        {"縦 - L", {900, 600}, 1},
        {"横 - L", {600, 900}, 3},
        {"横 - 2L", {600, 800}, 1},
        {"縦 - 六切", {800, 600}, 0},   // wider than the printable area: clipped
        {"縦 - A4", {3000, 4000}, 0, QPageSize::A5},   // larger both ways: clipped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.area);
        GlobalsGuard guard;
        FakeCautionAlert sheetAlerts;
        QTemporaryDir dir;
        const QString jpeg = dir.filePath(QStringLiteral("IMG_0001.JPG"));
        ASSERT_TRUE(PdfPage::writeDarkJpeg(jpeg, c.picture));

        FakePrintDialogs dialogs;
        dialogs.outputFile = dir.filePath(QStringLiteral("out.pdf"));
        dialogs.onPageSetup = [&c](QPrinter& p) {
            p.setPageSize(QPageSize(c.paper));
            p.setPageMargins({18, 18, 18, 18}, QPageLayout::Point);
            return true;
        };
        PrintRig rig(dialogs);
        PrintSetting& ps = rig.ps;
        ps.pPref[5] = 0;
        ps.pPref[12] = 5;
        PrintItem item;
        item.fname = QStringLiteral("IMG_0001.JPG");
        item.path = jpeg;
        ps.pPitem = {item};

        PrintSettingDlg sheet(ps);
        sheet.InitApp();
        for (int i = 0; i < c.turnsRight; ++i)
            QTest::mouseClick(sheet.BevelButton2(), Qt::LeftButton);
        sheet.PopupMenu1()->setCurrentIndex(PrintSheetModel::GetAreaIndex(QString::fromUtf8(c.area)));
        const auto page = PrintPlacement::pageGeometry(ps.pPrintSetup);
        const QSize canvas = sheet.Canvas1()->size();
        const PrintPreview::PicturePlacement shown = PrintPreview::placePicture(
            canvas, page, sheet.model().areaSize(), sheet.picture().size());
        QTest::mouseClick(sheet.PushButton2(), Qt::LeftButton);
        ASSERT_TRUE(ps.pPflg);

        ps.PrintImage();
        const QRectF ink = PdfPage::inkBounds(dialogs.outputFile);
        ASSERT_FALSE(ink.isEmpty());
        // Paper points to canvas pixels: the printable area's corner in
        // points lies on the preview's printable corner. All the ink counts,
        // whatever the printer would do with ink in its margins.
        const double s = PrintPreview::scale(canvas, page);
        const QRect printable = PrintPreview::printableRect(canvas, page);
        EXPECT_NEAR(printable.x() + (ink.left() - page.left) * s, shown.shown.x(), 1.0);
        EXPECT_NEAR(printable.y() + (ink.top() - page.top) * s, shown.shown.y(), 1.0);
        EXPECT_NEAR(ink.width() * s, shown.shown.width(), 1.0);
        EXPECT_NEAR(ink.height() * s, shown.shown.height(), 1.0);
    }
}

} // namespace
