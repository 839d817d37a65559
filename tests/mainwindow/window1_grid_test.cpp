#include "core/appinit.h"
#include "core/globals.h"
#include "browser/jobrunner.h"
#include "browser/thumbgrid.h"
#include "mainwindow/window1.h"
#include "print/printsetting.h"
#include "support/jpegwriter.h"
#include "support/scopedenv.h"
#include "support/untilstoppedjob.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <optional>
#include <thread>

namespace {

using fixture::UntilStopped;

// The window over a home folder of our own with three pictures on its desktop.
class Window1GridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home_.isValid());
        homeEnv_.emplace("HOME", QFile::encodeName(home_.path()));
        configEnv_.emplace("XDG_CONFIG_HOME", QFile::encodeName(home_.filePath("config")));
        AppInit::InitColor();
        AppInit::InitPref(Qt::blue);
        gPref[prefWinLeft] = gPref[prefWinTop] = gPref[prefWinWidth] = gPref[prefWinHeight] = 0;
        gPref[prefSplitX] = 200;
        gPref[prefMarkGxFolder] = 0;
        gPref[prefCamAutoSelect] = 0;
        gPref[prefCamEject] = 0;
        ASSERT_TRUE(QDir().mkpath(shots()));
        fixture::JpegSpec spec = fixture::JpegSpec::typical();
        for (const char* name : {"c.jpg", "a.jpg", "b.jpg"})
            ASSERT_TRUE(fixture::writeJpeg(QDir(shots()).filePath(name), spec));
    }
    QString shots() const { return home_.filePath("Desktop/Shots"); }

    static void close(Window1* w)
    {
        QPointer<Window1> guard(w);
        w->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(guard.isNull());
    }

private:
    fixture::ScopedPrefs prefs_;
    QTemporaryDir home_;
    std::optional<fixture::ScopedEnv> homeEnv_;
    std::optional<fixture::ScopedEnv> configEnv_;
};

TEST_F(Window1GridTest, LoadShowsProgressThenTheGridAndCommandsFollowTheSelection)
{
    Window1* w = Window1::instance();
    w->show();
    ThumbGrid* grid = w->grid();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(w->Canvas1(), grid);

    w->SelFolder1(shots());
    EXPECT_TRUE(w->StaticText1()->isVisible());
    EXPECT_EQ(w->StaticText1()->text(), QStringLiteral("読み込み中..."));
    EXPECT_TRUE(w->ProgressBar1()->isVisible());
    EXPECT_EQ(w->ProgressBar1()->maximum(), 3);
    EXPECT_TRUE(w->PushButton1()->isVisible());
    grid->jobRunner()->waitForFinished();
    EXPECT_FALSE(w->StaticText1()->isVisible());
    EXPECT_FALSE(w->PushButton1()->isVisible());
    ASSERT_EQ(grid->pCIcnt(), 3);
    EXPECT_EQ(grid->items()[0].fname, "a.jpg");

    QAction* rotate = w->toolbarAction(602);
    QAction* add = w->toolbarAction(605);
    QAction* remove = w->toolbarAction(606);
    EXPECT_FALSE(rotate->isEnabled());
    const ItemRecord& first = grid->items()[0];
    QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(first.x + 5, first.y + 5));
    EXPECT_EQ(grid->pCidxFlg(), 1);
    EXPECT_TRUE(rotate->isEnabled());
    EXPECT_TRUE(w->exifInfoAction()->isEnabled());
    EXPECT_TRUE(add->isEnabled());
    EXPECT_FALSE(remove->isEnabled());

    add->trigger();
    ASSERT_NE(w->pPrintSetting(), nullptr);
    ASSERT_EQ(w->pPrintSetting()->pPitem.size(), 1u);
    EXPECT_EQ(w->pPrintSetting()->pPitem[0].path, first.path);
    EXPECT_FALSE(add->isEnabled());
    EXPECT_TRUE(remove->isEnabled());
    EXPECT_TRUE(w->toolbarAction(607)->isEnabled());

    remove->trigger();
    EXPECT_TRUE(w->pPrintSetting()->pPitem.empty());
    EXPECT_TRUE(add->isEnabled());
    EXPECT_FALSE(w->toolbarAction(607)->isEnabled());

    w->menuAction("EditSelectAll")->trigger();
    EXPECT_EQ(grid->pCidxFlg(), 2);
    EXPECT_FALSE(w->exifInfoAction()->isEnabled());
    close(w);
}

TEST_F(Window1GridTest, StopButtonEndsTheJobAndClosingDuringAJobJoinsIt)
{
    Window1* w = Window1::instance();
    ThumbGrid* grid = w->grid();
    grid->jobRunner()->start(std::make_unique<UntilStopped>());
    EXPECT_TRUE(w->PushButton1()->isVisible() || !w->isVisible());
    EXPECT_FALSE(w->menuAction("EditSelectAll")->isEnabled());   // no commands on the list meanwhile
    w->PushButton1()->click();
    grid->jobRunner()->waitForFinished();
    EXPECT_FALSE(grid->jobRunning());

    grid->jobRunner()->start(std::make_unique<UntilStopped>());
    close(w);   // must stop and join the worker, not hang
}

} // namespace
