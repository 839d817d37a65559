// The first quarter turn of each row of the print settings sheet, reached
// as a user reaches it: turns in the grid, "印刷リストに追加", then
// "印刷セットアップ..." with the automatic turn on or off.
#include "browser/thumbgrid.h"
#include "browser/thumblistmodel.h"
#include "browser/thumbloader.h"
#include "mainwindow/browsercontroller.h"
#include "core/globals.h"
#include "core/preferences.h"
#include "mainwindow/printcontroller.h"
#include "mainwindow/window1.h"
#include "print/printsetting.h"
#include "printui/fakeprintdialogs.h"
#include "printui/printsettingdlg.h"
#include "support/fakecautionalert.h"
#include "support/jpegwriter.h"
#include "support/windowtesthome.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QPageSize>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// One picture of the folder: stored lying (wider than tall), with the
// thumbnail's Exif orientation, the user's grid turns, and for the rows the
// grid cannot make (a landscape area, a picture not wider than tall) the
// entry's area and "aspect" set after adding.
struct Case {
    const char* name;
    int orientation;     // IFD1 Orientation: 1 none, 6 right, 3 half, 8 left
    int gridTurns;       // Ctrl+R presses; negative: Ctrl+L presses
    const char* area;    // nullptr: the area a new entry gets
    int aspect;
    const char* codeAutoOn;
    const char* codeAutoOff;
};

const Case kCases[] = {
    // Portrait area, a picture wider than tall: a quarter turn, its own
    // when the picture as shown carries one, else to the left.
    {"a-plain.jpg", 1, 0, nullptr, 0, "3", "0"},
    {"b-grid-right.jpg", 1, 1, nullptr, 0, "1", "1"},
    {"c-grid-left.jpg", 1, -1, nullptr, 0, "3", "3"},
    {"d-grid-half.jpg", 1, 2, nullptr, 0, "3", "2"},
    {"e-exif-right.jpg", 6, 0, nullptr, 0, "1", "1"},
    {"f-exif-left.jpg", 8, 0, nullptr, 0, "3", "3"},
    {"g-exif-half.jpg", 3, 0, nullptr, 0, "3", "2"},
    {"h-exif-right-grid-left.jpg", 6, -1, nullptr, 0, "3", "0"},
    {"i-exif-right-grid-right.jpg", 6, 1, nullptr, 0, "3", "2"},
    {"j-exif-left-grid-left.jpg", 8, -1, nullptr, 0, "3", "2"},
    // Portrait area, a picture not wider than tall: no turn.
    {"k-tall-grid-right.jpg", 1, 1, nullptr, 1, "0", "1"},
    // Landscape area: the other way round.
    {"l-landscape-grid-right.jpg", 1, 1, "横 - L", 0, "0", "1"},
    {"m-landscape-tall.jpg", 1, 0, "横 - L", 1, "3", "0"},
    {"n-landscape-tall-grid-right.jpg", 1, 1, "横 - L", 1, "1", "1"},
    {"o-landscape-tall-exif-left.jpg", 8, 0, "横 - L", 1, "3", "3"},
};

class Window1PrintTurnTest : public fixture::WindowTestHome {
protected:
    void SetUp() override
    {
        WindowTestHome::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(QDir().mkpath(shots()));
        for (const Case& c : kCases) {
            fixture::JpegSpec spec = fixture::JpegSpec::typical();
            spec.thumbOrientation = c.orientation;
            spec.mainSize = {96, 72};
            ASSERT_TRUE(fixture::writeJpeg(QDir(shots()).filePath(QString::fromLatin1(c.name)), spec));
        }
    }

    // The sheet's first codes, row by row, with the automatic turn as given.
    std::string sheetCodes(Window1& w, qint64 autoRotate)
    {
        Preferences::instance().setValue(prefPrtAutoRotate, autoRotate);
        w.toolbarAction(607)->trigger();
        PrintSettingDlg* sheet = w.findChild<PrintSettingDlg*>();
        if (!sheet)
            return {};
        QStringList codes;
        QTreeWidget* list = sheet->Listbox1();
        for (int row = 0; row < list->topLevelItemCount(); ++row)
            codes << list->topLevelItem(row)->text(4);
        return codes.join(' ').toStdString();
    }
};

TEST_F(Window1PrintTurnTest, GridTurnsReachTheSheetsFirstTurn)
{
    QPointer<Window1> w = Window1::instance();
    // Room for every thumbnail without scrolling.
    w->resize(1900, 1300);
    w->show();
    QApplication::setActiveWindow(w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    auto dialogs = std::make_unique<FakePrintDialogs>();
    dialogs->onPageSetup = [](QPrinter& p) {
        p.setPageSize(QPageSize(QPageSize::A4));
        p.setPageMargins({18, 18, 18, 18}, QPageLayout::Point);
        return true;
    };
    w->printing().setPrintDialogs(std::move(dialogs));
    FakeCautionAlert alerts;

    w->SelFolder1(shots());
    w->browser().loader().waitForFinished();
    const ThumbListModel& model = w->browser().model();
    const int count = static_cast<int>(std::size(kCases));
    ASSERT_EQ(model.count(), count);
    PrintSetting* print = w->pPrintSetting();
    for (int i = 0; i < count; ++i) {
        const Case& c = kCases[i];
        const ItemRecord& item = model.items()[static_cast<size_t>(i)];
        ASSERT_EQ(item.fname, QString::fromLatin1(c.name));
        ASSERT_LT(item.y + item.h, w->grid()->height()) << "the grid must show every picture";
        QTest::mouseClick(w->grid(), Qt::LeftButton, {}, QPoint(item.x + 5, item.y + 5));
        ASSERT_EQ(model.selectionState(), 1);
        for (int t = 0; t < std::abs(c.gridTurns); ++t)
            QTest::keyClick(w->grid(), c.gridTurns > 0 ? Qt::Key_R : Qt::Key_L, Qt::ControlModifier);
        EXPECT_EQ(model.items()[static_cast<size_t>(i)].rot, (c.gridTurns + 4) % 4) << c.name;
        w->toolbarAction(605)->trigger();
        ASSERT_EQ(print->pPitem.size(), static_cast<size_t>(i + 1));
        PrintItem& e = print->pPitem.back();
        if (c.area)
            e.areaName = QString::fromUtf8(c.area);
        e.aspect = c.aspect;
    }

    // "キャンセル" keeps every entry unconfirmed, so the second opening
    // decides again.
    QStringList expectedOn, expectedOff;
    for (const Case& c : kCases) {
        expectedOn << QString::fromLatin1(c.codeAutoOn);
        expectedOff << QString::fromLatin1(c.codeAutoOff);
    }
    EXPECT_EQ(sheetCodes(*w, 0), expectedOff.join(' ').toStdString());
    QTest::mouseClick(w->findChild<PrintSettingDlg*>()->PushButton1(), Qt::LeftButton);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(sheetCodes(*w, 1), expectedOn.join(' ').toStdString());

    // The picture stored lying and turned right in the grid stands upright
    // in the preview: the stored bottom-left quarter (blue) is now top left.
    QPointer<PrintSettingDlg> sheet = w->findChild<PrintSettingDlg*>();
    ASSERT_TRUE(sheet);
    sheet->Listbox1()->setCurrentItem(sheet->Listbox1()->topLevelItem(1));
    PreviewPicture& shown = const_cast<PreviewPicture&>(sheet->picture());
    ASSERT_TRUE(shown.isReady());
    EXPECT_EQ(shown.size(), QSize(72, 96));
    const QImage whole = shown.scaledPart(QRect(QPoint(), shown.size()), shown.size());
    const QColor topLeft = whole.pixelColor(4, 4);
    EXPECT_GT(topLeft.blue(), 150);
    EXPECT_LT(topLeft.red(), 100);

    // "設定" writes the codes into the entries, and printing turns by them.
    QTest::mouseClick(sheet->PushButton2(), Qt::LeftButton);
    ASSERT_EQ(print->pPitem.size(), static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        EXPECT_EQ(QString::number(print->pPitem[static_cast<size_t>(i)].rotate).toStdString(),
                  expectedOn[i].toStdString())
            << kCases[i].name;
    closeWindow(w);
}

} // namespace
