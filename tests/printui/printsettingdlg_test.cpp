/*
 * Drives the print-setup dialog through its widgets and checks both what it shows and what it
 * writes back to the PrintSetting it was opened on. The fixture fills a 595×842 page setup with
 * margins of 18 on each side. It writes marked PNG pictures into a temporary folder and appends
 * one PrintItem per picture; open() then builds and initialises the dialog. Edits made in the
 * dialog stay off the setting's list until the confirm button is clicked, and every way of
 * dismissing it leaves that list as it was. The preview tests compare canvas pixels with
 * rectangles computed by PrintPreview, and the last test opens the dialog as a window-modal sheet
 * through PrintSheet.
 */
#include "printui/printsettingdlg.h"

#include "print/printpreview.h"
#include "print/printsetting.h"
#include "printui/printpreviewcanvas.h"
#include "printui/printsheet.h"
#include "support/fakecautionalert.h"
#include "support/globalsguard.h"

#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// Body and corner colours differ widely in every channel, so near() can still tell them apart
// after the preview scales the picture.
const QColor kBody(20, 60, 200);
const QColor kCorner(250, 220, 0);

// A picture whose top-left corner is marked, so turns can be seen.
QImage marked(QSize size)
{
    // For the default 400×300 picture the marked corner is 80×60, large enough to survive scaling
    // into the preview.
    QImage image(size, QImage::Format_RGB32);
    image.fill(kBody);
    QPainter(&image).fillRect(0, 0, size.width() / 5, size.height() / 5, kCorner);
    return image;
}

// Each channel must be within 39 of the other; the slack absorbs the blending that scaling does
// near edges.
bool near(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40
        && std::abs(a.blue() - b.blue()) < 40;
}

class PrintSettingDlgTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The dialog reads these keys as they are spelled here; its size labels derive their
        // millimetre figures from these values.
        setting.pPrintSetup = {{"SetupString", "x"}, {"PageWidth", 595}, {"PageHeight", 842},
                               {"LeftMargine", 18}, {"TopMargine", 18}, {"RightMargine", 18},
                               {"BottomMargine", 18}};
        // Index 32 starts at 0 here; ReopeningKeepsConfirmedTurns sets it to 1 and then expects
        // new rows to open with turn 3.
        setting.pPref[13] = 1;
        setting.pPref[32] = 0;
    }
    QString add(const QString& name, const QString& area, QSize size = {400, 300}, int rotate = 0)
    {
        PrintItem e;
        e.fname = name;
        e.path = dir.filePath(name);
        // An empty size writes no file, so a row can point at a missing picture or at a file the
        // test fills itself.
        if (!size.isEmpty())
            marked(size).save(e.path, "PNG");
        e.areaName = area;
        e.rotate = rotate;
        setting.pPitem.push_back(e);
        return e.path;
    }
    std::unique_ptr<PrintSettingDlg> open()
    {
        auto dlg = std::make_unique<PrintSettingDlg>(setting);
        dlg->InitApp();
        return dlg;
    }
    // As these tests read the list, column 0 holds the file name, column 3 the area name and
    // hidden column 4 the turn count.
    static QString cell(PrintSettingDlg& dlg, int row, int column)
    {
        return dlg.Listbox1()->topLevelItem(row)->text(column);
    }
    // Changing the current item is all the tests do to select a row; the dialog updates the pop-up
    // and preview from that change.
    static void select(PrintSettingDlg& dlg, int row)
    {
        dlg.Listbox1()->setCurrentItem(dlg.Listbox1()->topLevelItem(row));
    }

    // The print preferences are the application's: restore them after.
    GlobalsGuard guard;
    FakeCautionAlert alerts;
    QTemporaryDir dir;
    PrintSetting setting;
};

// Three rows with three areas; the dialog opens with row 0 selected and its picture measured.
TEST_F(PrintSettingDlgTest, OpensWithTheListItsAreasAndRowZero)
{
    add("a.png", QStringLiteral("縦 - A4"));
    add("b.png", QStringLiteral("横 - L"));
    add("c.png", QStringLiteral("縦 - 2L"));
    auto dlg = open();
    EXPECT_EQ(dlg->windowTitle(), QStringLiteral("印刷セットアップ"));
    EXPECT_FALSE(dlg->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(dlg->size(), QSize(700, 540));
    EXPECT_EQ(dlg->Canvas1()->geometry(), QRect(20, 45, 420, 420));
    EXPECT_EQ(dlg->Listbox1()->topLevelItemCount(), 3);
    EXPECT_EQ(cell(*dlg, 1, 0), "b.png");
    EXPECT_EQ(cell(*dlg, 1, 3), QStringLiteral("横 - L"));
    EXPECT_TRUE(dlg->Listbox1()->isColumnHidden(4));
    // Seventeen areas are offered; index 16 is the landscape L entry used again below.
    EXPECT_EQ(dlg->PopupMenu1()->count(), 17);
    EXPECT_EQ(dlg->PopupMenu1()->currentIndex(), 0);
    EXPECT_EQ(dlg->PopupMenu1()->itemText(16), QStringLiteral("横 - L"));
    EXPECT_EQ(dlg->model().selectedRow(), 0);
    EXPECT_TRUE(dlg->Listbox1()->topLevelItem(0)->isSelected());
    EXPECT_EQ(dlg->Label8()->text(), QStringLiteral("幅：400 pixel　高：300 pixel"));
    // The millimetre figures match points at 72 per inch: 595 × 25.4 / 72 = 209.9 and 842 × 25.4 /
    // 72 = 297.0.
    EXPECT_EQ(dlg->Label12()->text(),
              QStringLiteral("幅：595 pixel ( 209.9 mm )\n高：842 pixel ( 297.0 mm )"));
    // The same conversion gives 18 × 25.4 / 72 = 6.35, shown rounded to 6.4.
    EXPECT_TRUE(dlg->Label5()->text().startsWith(QStringLiteral("上：18 pixel ( 6.4 mm )\n")));
    EXPECT_TRUE(alerts.shown.isEmpty());

    // Selecting a row shows its area in the pop-up and writes nothing.
    select(*dlg, 1);
    EXPECT_EQ(dlg->PopupMenu1()->currentIndex(), 16);
    EXPECT_EQ(dlg->model().areaSize(), QSize(360, 252));
    // Changing the selection moves the pop-up to row 1's area but leaves row 0's area text
    // untouched.
    EXPECT_EQ(cell(*dlg, 0, 3), QStringLiteral("縦 - A4"));
}

// Deletes one row, turns another, changes areas, then confirms and checks the setting's list.
TEST_F(PrintSettingDlgTest, ConfirmWritesTurnsAreasAndDeletions)
{
    for (const char* n : {"a.png", "b.png", "c.png", "d.png"})
        add(QString::fromLatin1(n), QStringLiteral("縦 - A4"));
    auto dlg = open();
    select(*dlg, 1);
    QTest::mouseClick(dlg->BevelButton3(), Qt::LeftButton);   // 削除 b
    // After deleting b the rows are a, c, d and nothing is selected, so both rotate buttons go off
    // and the size label shows dashes.
    EXPECT_EQ(dlg->model().selectedRow(), -1);
    EXPECT_FALSE(dlg->BevelButton3()->isEnabled());
    EXPECT_FALSE(dlg->BevelButton2()->isEnabled());
    EXPECT_EQ(dlg->Label8()->text(), QStringLiteral("幅：---　高：---"));

    select(*dlg, 2);                                          // d
    QTest::mouseClick(dlg->BevelButton2(), Qt::LeftButton);   // 右回転
    QTest::mouseClick(dlg->BevelButton2(), Qt::LeftButton);
    QTest::mouseClick(dlg->BevelButton1(), Qt::LeftButton);   // 左回転
    // Two right turns and one left leave a single right quarter turn: column 4 reads 1 and the
    // 400×300 picture becomes 300×400.
    EXPECT_EQ(cell(*dlg, 2, 4), "1");
    EXPECT_EQ(dlg->picture().size(), QSize(300, 400));
    EXPECT_EQ(dlg->Label8()->text(), QStringLiteral("幅：300 pixel　高：400 pixel"));
    dlg->PopupMenu1()->setCurrentIndex(16);
    EXPECT_EQ(cell(*dlg, 2, 3), QStringLiteral("横 - L"));

    select(*dlg, 1);                                          // c
    // Index 12 is the landscape B5 area; applying it to all rows also overwrites the area just
    // given to d.
    dlg->PopupMenu1()->setCurrentIndex(12);
    QTest::mouseClick(dlg->PushButton3(), Qt::LeftButton);    // 全てに適用

    // The deletion and edits so far live only in the dialog, so the setting still holds all four
    // items.
    EXPECT_EQ(setting.pPitem.size(), 4u);                     // nothing before 設定
    QTest::mouseClick(dlg->PushButton2(), Qt::LeftButton);    // 設定
    EXPECT_TRUE(dlg->pReturn());
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    // Only the three remaining rows are written back, each marked selected, with the shared area
    // and its own turn.
    ASSERT_EQ(setting.pPitem.size(), 3u);
    const char* names[] = {"a.png", "c.png", "d.png"};
    const int turns[] = {0, 0, 1};
    for (int i = 0; i < 3; ++i) {
        const PrintItem& e = setting.pPitem[static_cast<size_t>(i)];
        EXPECT_EQ(e.fname, QString::fromLatin1(names[i]));
        EXPECT_TRUE(e.selected);
        EXPECT_EQ(e.areaName, QStringLiteral("横 - B5"));
        EXPECT_EQ(e.rotate, turns[i]);
    }
    EXPECT_TRUE(setting.pPflg);
}

TEST_F(PrintSettingDlgTest, CancelEscapeAndCloseLeaveTheListAsItWas)
{
    // Row a starts with one turn so the check can see that cancelling keeps it.
    add("a.png", QStringLiteral("縦 - A4"), {400, 300}, 1);
    add("b.png", QStringLiteral("横 - L"));
    const std::vector<PrintItem> before = setting.pPitem;
    // Pass 0 clicks cancel, pass 1 presses Escape and pass 2 closes the window; each must reject
    // the dialog.
    for (int how = 0; how < 3; ++how) {
        SCOPED_TRACE(how);
        auto dlg = open();
        // The dialog is shown so that the key press and the close request reach it as window
        // events.
        dlg->show();
        QTest::mouseClick(dlg->BevelButton2(), Qt::LeftButton);
        dlg->PopupMenu1()->setCurrentIndex(3);
        // Turning, changing the area and removing every row all happen before the dismissal, so
        // the checks prove none of them leaked out.
        QTest::mouseClick(dlg->BevelButton4(), Qt::LeftButton);   // 全削除
        EXPECT_EQ(dlg->Listbox1()->topLevelItemCount(), 0);
        if (how == 0)
            QTest::mouseClick(dlg->PushButton1(), Qt::LeftButton);
        else if (how == 1)
            QTest::keyClick(dlg.get(), Qt::Key_Escape);
        else
            dlg->close();
        EXPECT_FALSE(dlg->pReturn());
        EXPECT_EQ(dlg->result(), QDialog::Rejected);
        ASSERT_EQ(setting.pPitem.size(), before.size());
        for (size_t i = 0; i < before.size(); ++i) {
            EXPECT_EQ(setting.pPitem[i].path, before[i].path);
            EXPECT_EQ(setting.pPitem[i].areaName, before[i].areaName);
            EXPECT_EQ(setting.pPitem[i].rotate, before[i].rotate);
            // Items are marked selected only on confirm, so after any dismissal none is.
            EXPECT_FALSE(setting.pPitem[i].selected);
        }
        EXPECT_FALSE(setting.pPflg);
    }
}

// Confirming an empty list reports false and turns off the print flag that was set beforehand.
TEST_F(PrintSettingDlgTest, RemoveAllThenConfirmLeavesPrintingOff)
{
    add("a.png", QStringLiteral("縦 - A4"));
    setting.pPflg = true;
    auto dlg = open();
    QTest::mouseClick(dlg->BevelButton4(), Qt::LeftButton);
    QTest::mouseClick(dlg->PushButton2(), Qt::LeftButton);
    EXPECT_FALSE(dlg->pReturn());
    EXPECT_TRUE(setting.pPitem.empty());
    EXPECT_FALSE(setting.pPflg);
}

// Reopening keeps confirmed turns; new entries get the automatic turn.
TEST_F(PrintSettingDlgTest, ReopeningKeepsConfirmedTurns)
{
    setting.pPref[32] = 1;
    add("a.png", QStringLiteral("縦 - A4"));
    auto first = open();
    EXPECT_EQ(cell(*first, 0, 4), "3");
    // Turns wrap in quarters: 3 plus one right turn gives 0, and confirming stores that 0.
    QTest::mouseClick(first->BevelButton2(), Qt::LeftButton);   // 3 -> 0
    QTest::mouseClick(first->PushButton2(), Qt::LeftButton);
    EXPECT_EQ(setting.pPitem[0].rotate, 0);

    add("b.png", QStringLiteral("縦 - A4"));
    auto second = open();
    // Row a keeps its confirmed 0 while the newly added b opens with the automatic 3.
    EXPECT_EQ(cell(*second, 0, 4), "0");
    EXPECT_EQ(cell(*second, 1, 4), "3");
}

TEST_F(PrintSettingDlgTest, MissingAndUnreadablePicturesClearThePreview)
{
    add("a.png", QStringLiteral("縦 - A4"));
    // gone.png is never written; bad.png is given text content below, so one row is missing and
    // one unreadable.
    add("gone.png", QStringLiteral("縦 - A4"), QSize());
    const QString bad = add("bad.png", QStringLiteral("縦 - A4"), QSize());
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a picture");
    f.close();

    auto dlg = open();
    // Row 0 is selected at open and its picture loads, while row 1's missing file shows in a
    // different text colour.
    EXPECT_TRUE(dlg->picture().isReady());
    EXPECT_NE(dlg->Listbox1()->topLevelItem(1)->foreground(0).color(),
              dlg->Listbox1()->topLevelItem(0)->foreground(0).color());

    select(*dlg, 1);
    ASSERT_EQ(alerts.shown.size(), 1);
    EXPECT_EQ(alerts.shown[0].message, QStringLiteral("画像ファイルが見つかりません。"));
    EXPECT_FALSE(dlg->picture().isReady());
    EXPECT_EQ(dlg->Label8()->text(), QStringLiteral("幅：---　高：---"));
    // Deleting stays possible so a broken row can be removed, but turning needs a loaded picture.
    EXPECT_TRUE(dlg->BevelButton3()->isEnabled());
    EXPECT_FALSE(dlg->BevelButton1()->isEnabled());

    select(*dlg, 0);
    select(*dlg, 2);
    ASSERT_EQ(alerts.shown.size(), 2);
    // The unreadable file raises a second, different alert, and the preview is cleared again.
    EXPECT_EQ(alerts.shown[1].message, QStringLiteral("メモリ不足のため、画像を開けません。"));
    EXPECT_FALSE(dlg->picture().isReady());
    EXPECT_FALSE(dlg->BevelButton2()->isEnabled());
    // Painting raises no alert.
    dlg->Canvas1()->grab();
    EXPECT_EQ(alerts.shown.size(), 2);
}

// The preview paints the picture where the geometry puts it, turned.
TEST_F(PrintSettingDlgTest, PreviewPaintsThePictureInPlace)
{
    add("a.png", QStringLiteral("縦 - A4"));
    auto dlg = open();
    const auto page = PrintPlacement::pageGeometry(setting.pPrintSetup);
    const QRect shown = PrintPreview::placePicture({420, 420}, page, {595, 842}, {400, 300}).shown;
    // Traced through placePicture: a 400×300 picture in the 595×842 area on a 420×420 canvas lands
    // at (69, 8) and measures 278×209, keeping about the 4:3 ratio.
    ASSERT_EQ(shown, QRect(69, 8, 278, 209));

    QImage canvas = dlg->Canvas1()->grab().toImage();
    EXPECT_TRUE(near(canvas.pixelColor(shown.topLeft() + QPoint(2, 2)), kCorner));
    EXPECT_TRUE(near(canvas.pixelColor(shown.bottomRight() - QPoint(2, 2)), kBody));
    // Two pixels below the picture is white paper, so the picture is not stretched past its
    // rectangle.
    EXPECT_EQ(canvas.pixelColor(shown.x() + 100, shown.bottom() + 2), QColor(Qt::white));
    const QRect frame = PrintPreview::frameRect({420, 420}, page);
    // The frame's right and bottom edges are drawn red, and the pixel just past the right edge is
    // white.
    EXPECT_EQ(canvas.pixelColor(frame.right(), frame.y() + 100), QColor(Qt::red));
    EXPECT_EQ(canvas.pixelColor(frame.x() + 100, frame.bottom()), QColor(Qt::red));
    EXPECT_EQ(canvas.pixelColor(frame.right() + 1, frame.y() + 100), QColor(Qt::white));

    // A quarter turn right puts the marked corner at the top right.
    QTest::mouseClick(dlg->BevelButton2(), Qt::LeftButton);
    // After one right turn the picture is 300×400, so its placement is computed afresh for that
    // size.
    const QRect turned = PrintPreview::placePicture({420, 420}, page, {595, 842}, {300, 400}).shown;
    canvas = dlg->Canvas1()->grab().toImage();
    EXPECT_TRUE(near(canvas.pixelColor(turned.topLeft() + QPoint(2, 2)), kBody));
    EXPECT_TRUE(near(canvas.pixelColor(turned.topRight() + QPoint(-2, 2)), kCorner));
}

// ShowPanel is checked without a dialog fixture, on a plain shown main window.
TEST(PrintSheet, OpensOnlyWithAPageSetupAndWindowModal)
{
    QTemporaryDir dir;
    PrintSetting setting;
    QMainWindow window;
    window.show();
    // With no items ShowPanel returns null even though the callback would agree.
    EXPECT_EQ(PrintSheet::ShowPanel(setting, &window, [] { return true; }), nullptr);   // empty list

    PrintItem e;
    e.fname = "a.png";
    e.path = dir.filePath("a.png");
    marked({40, 30}).save(e.path, "PNG");
    setting.pPitem.push_back(e);
    setting.pPrintSetup = {{"PageWidth", 595}, {"PageHeight", 842}};
    int asked = 0;
    // With items and a page size the callback is asked once, and its false answer opens nothing.
    EXPECT_EQ(PrintSheet::ShowPanel(setting, &window, [&] { ++asked; return false; }), nullptr);
    EXPECT_EQ(asked, 1);

    QPointer<PrintSettingDlg> sheet = PrintSheet::ShowPanel(setting, &window, [] { return true; });
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
    EXPECT_EQ(sheet->parentWidget(), &window);
    QTest::mouseClick(sheet->PushButton2(), Qt::LeftButton);
    // Confirming the sheet writes back just as confirming the dialog does.
    EXPECT_TRUE(setting.pPflg);
    EXPECT_TRUE(setting.pPitem[0].selected);
    // It deletes itself once closed.
    EXPECT_TRUE(QTest::qWaitFor([&] { return sheet.isNull(); }));
}

} // namespace
