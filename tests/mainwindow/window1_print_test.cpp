// Page setup and printing from the main window's commands, to a PDF file,
// and the page setup kept across a restart of the window.
#include "core/appinit.h"
#include "core/globals.h"
#include "mainwindow/printcontroller.h"
#include "mainwindow/window1.h"
#include "print/pagesetupfile.h"
#include "print/printsetting.h"
#include "printui/fakeprintdialogs.h"
#include "support/pdfpage.h"
#include "support/fakecautionalert.h"
#include "support/windowtesthome.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

namespace {

class Window1PrintTest : public fixture::WindowTestHome {
protected:
    void SetUp() override
    {
        WindowTestHome::SetUp();
        if (HasFatalFailure())
            return;
        gPref[prefPrtKeepSetup] = 1;
        picture_ = homePath("p.jpg");
        ASSERT_TRUE(PdfPage::writeDarkJpeg(picture_, {300, 200}));
    }

    // A window whose dialogs answer at once: A4 with 18-point margins, output
    // to out.pdf.
    Window1* open()
    {
        Window1* w = Window1::instance();
        auto dialogs = std::make_unique<FakePrintDialogs>();
        dialogs->outputFile = out();
        dialogs->onPageSetup = [](QPrinter& p) {
            p.setPageSize(QPageSize(QPageSize::A4));
            p.setPageMargins({18, 18, 18, 18}, QPageLayout::Point);
            return true;
        };
        w->printing().setPrintDialogs(std::move(dialogs));
        w->show();
        return w;
    }
    QString out() const { return homePath("out.pdf"); }
    QString setupFile() const { return homePath("config/Zizuvarore/printSetup"); }

    QString picture_;
};

TEST_F(Window1PrintTest, PageSetupAndPrintFromTheCommandsSurviveARestart)
{
    FakeCautionAlert alerts;
    Window1* w = open();
    PrintSetting* print = w->pPrintSetting();
    w->toolbarAction(601)->trigger();
    EXPECT_EQ(print->pPrintSetup.value("PageWidth").toInt(), 595);
    EXPECT_EQ(print->pPrintSetup.value("TopMargine").toInt(), 18);

    // A confirmed entry, as the print settings sheet leaves it.
    PrintItem item;
    item.path = picture_;
    item.fname = "p.jpg";
    item.selected = true;
    item.areaName = QStringLiteral("縦 - L");
    print->pPitem = {item};
    print->pPflg = true;
    w->SetBtnStat(0);
    ASSERT_TRUE(w->toolbarAction(608)->isEnabled());
    w->toolbarAction(608)->trigger();
    EXPECT_EQ(PdfPage::count(out()), 1);
    const QRectF ink = PdfPage::inkBounds(out());
    EXPECT_NEAR(ink.left(), 18, 1.0);
    EXPECT_NEAR(ink.width(), 252, 1.0);
    EXPECT_NEAR(ink.height(), 168, 1.0);
    const QVariantMap record = print->pPrintSetup;
    closeWindow(w);

    // Kept while keeping is on: the next window restores it without a dialog.
    EXPECT_EQ(PageSetupFile::read(setupFile()).text,
              record.value("SetupString").toString().toUtf8());
    Window1* again = Window1::instance();
    EXPECT_EQ(again->pPrintSetting()->pPrintSetup, record);
    closeWindow(again);
    EXPECT_TRUE(alerts.shown.isEmpty());
}

// A settings folder deleted while the application runs is made again at the
// quit before the page setup is written, so a kept page setup is not lost.
TEST_F(Window1PrintTest, AKeptPageSetupSurvivesItsFolderBeingDeleted)
{
    FakeCautionAlert alerts;
    Window1* w = open();
    w->toolbarAction(601)->trigger();
    const QByteArray text = w->pPrintSetting()->pPrintSetup.value("SetupString").toString().toUtf8();
    ASSERT_FALSE(text.isEmpty());
    ASSERT_TRUE(QDir(homePath("config/Zizuvarore")).removeRecursively());
    closeWindow(w);
    EXPECT_EQ(PageSetupFile::read(setupFile()).text, text);
    EXPECT_TRUE(alerts.shown.isEmpty());
}

} // namespace
