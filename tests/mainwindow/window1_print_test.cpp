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
#include "support/jpegwriter.h"
#include "support/scopedenv.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

namespace {

class Window1PrintTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home_.isValid());
        homeEnv_.emplace("HOME", QFile::encodeName(home_.path()));
        configEnv_.emplace("XDG_CONFIG_HOME", QFile::encodeName(home_.filePath("config")));
        AppInit::InitColor();
        AppInit::InitPref(Qt::blue);
        gPref[prefWinLeft] = gPref[prefWinTop] = gPref[prefWinWidth] = gPref[prefWinHeight] = 0;
        gPref[prefMarkGxFolder] = 0;
        gPref[prefCamAutoSelect] = 0;
        gPref[prefCamEject] = 0;
        gPref[prefPrtKeepSetup] = 1;
        ASSERT_TRUE(QDir().mkpath(home_.filePath("config/Zizuvarore")));
        picture_ = home_.filePath("p.jpg");
        QImage dark(300, 200, QImage::Format_RGB32);
        dark.fill(QColor(30, 30, 30));
        QFile f(picture_);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(fixture::encodeJpeg(dark, 90));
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
    static void close(Window1* w)
    {
        QPointer<Window1> guard(w);
        w->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(guard.isNull());
    }
    QString out() const { return home_.filePath("out.pdf"); }
    QString setupFile() const { return home_.filePath("config/Zizuvarore/printSetup"); }

    QString picture_;

private:
    fixture::ScopedPrefs prefs_;
    QTemporaryDir home_;
    std::optional<fixture::ScopedEnv> homeEnv_;
    std::optional<fixture::ScopedEnv> configEnv_;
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
    close(w);

    // Kept while keeping is on: the next window restores it without a dialog.
    EXPECT_EQ(PageSetupFile::read(setupFile()).text,
              record.value("SetupString").toString().toUtf8());
    Window1* again = Window1::instance();
    EXPECT_EQ(again->pPrintSetting()->pPrintSetup, record);
    close(again);
    EXPECT_TRUE(alerts.shown.isEmpty());
}

} // namespace
