/*
 * Checks that toolbar 607 opens the print settings sheet over the window only once a page setup
 * exists, and that confirming the sheet enables printing. The test loads Shots, then selects and
 * adds the first picture through the grid and toolbar 605. It then swaps in fake print dialogs and
 * a fake alert, whose scripted answers decide each step of the way to the sheet.
 */
#include "core/appinit.h"
#include "core/globals.h"
#include "browser/thumbgrid.h"
#include "browser/thumblistmodel.h"
#include "browser/thumbloader.h"
#include "mainwindow/browsercontroller.h"
#include "mainwindow/printcontroller.h"
#include "mainwindow/window1.h"
#include "print/printsetting.h"
#include "printui/printsettingdlg.h"
#include "printui/fakeprintdialogs.h"
#include "support/fakecautionalert.h"
#include "support/jpegwriter.h"
#include "support/windowtesthome.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <optional>

namespace {

class Window1PrintSheetTest : public fixture::WindowTestHome {
protected:
    void SetUp() override
    {
        WindowTestHome::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(QDir().mkpath(shots()));
        for (const char* name : {"a.jpg", "b.jpg"})
            ASSERT_TRUE(fixture::writeJpeg(QDir(shots()).filePath(name), fixture::JpegSpec::typical()));
    }
};

// Toolbar item 607 opens the sheet over the window once a page setup
// exists; confirming it enables printing.
TEST_F(Window1PrintSheetTest, SheetFromTheToolbarConfirmsAndEnablesPrinting)
{
    QPointer<Window1> w = Window1::instance();
    w->show();
    ThumbGrid* grid = w->grid();
    const ThumbListModel& model = w->browser().model();
    w->SelFolder1(shots());
    w->browser().loader().waitForFinished();
    ASSERT_EQ(model.count(), 2);
    QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(model.items()[0].x + 5, model.items()[0].y + 5));
    w->toolbarAction(605)->trigger();
    PrintSetting* print = w->pPrintSetting();
    ASSERT_EQ(print->pPitem.size(), 1u);
    EXPECT_FALSE(w->toolbarAction(608)->isEnabled());

    // Without a page setup it asks for one; cancelled, nothing opens.
    auto dialogs = std::make_unique<FakePrintDialogs>();
    // A reference is taken before the unique_ptr moves into the print controller, so the answers
    // can still be changed afterwards.
    FakePrintDialogs& answers = *dialogs;
    w->printing().setPrintDialogs(std::move(dialogs));
    answers.onPageSetup = [](QPrinter&) { return false; };
    FakeCautionAlert alerts;
    // The first alert is answered with its action, which runs the page setup. That setup is
    // refused, so a second alert follows and is cancelled: two alerts, one setup, no sheet.
    alerts.answers = {AlertAnswer::Action, AlertAnswer::Cancel};
    w->toolbarAction(607)->trigger();
    EXPECT_EQ(w->findChild<PrintSettingDlg*>(), nullptr);
    ASSERT_EQ(alerts.shown.size(), 2);
    EXPECT_EQ(alerts.shown[0].message, QStringLiteral("用紙設定がまだです。"));
    EXPECT_EQ(answers.pageSetups, 1);

    // The page setup is made on the way to the sheet.
    answers.onPageSetup = [](QPrinter& p) {
        p.setPageSize(QPageSize(QPageSize::A4));
        p.setPageMargins({18, 18, 18, 18}, QPageLayout::Point);
        return true;
    };
    // This time the setup succeeds and its margins are recorded in the print setup. The sheet then
    // opens window-modal, listing the one added entry.
    w->toolbarAction(607)->trigger();
    EXPECT_EQ(print->pPrintSetup.value("LeftMargine").toInt(), 18);
    QPointer<PrintSettingDlg> sheet = w->findChild<PrintSettingDlg*>();
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
    EXPECT_EQ(sheet->Listbox1()->topLevelItemCount(), 1);
    // PushButton2 confirms: pPflg is set, the entry stays selected, toolbar 608 enables, and the
    // sheet goes away on its own.
    QTest::mouseClick(sheet->PushButton2(), Qt::LeftButton);
    EXPECT_TRUE(print->pPflg);
    EXPECT_TRUE(print->pPitem[0].selected);
    EXPECT_TRUE(w->toolbarAction(608)->isEnabled());
    EXPECT_TRUE(QTest::qWaitFor([&] { return sheet.isNull(); }));

    w->close();
    // Processes the deletions posted while closing before the test ends.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
