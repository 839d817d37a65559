// Preferences::commit alone, without the dialog, reaches the open window:
// the grid, the tree and the scroll bars repaint in the new colours.
#include "browser/foldertree.h"
#include "core/appinit.h"
#include "core/globals.h"
#include "core/preferences.h"
#include "mainwindow/window1.h"
#include "support/windowtesthome.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

namespace {

class Window1PrefsSignalTest : public fixture::WindowTestHome {
protected:
    void SetUp() override
    {
        WindowTestHome::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(QDir().mkpath(shots()));
        window_ = Window1::instance();
        window_->resize(725, 500);
        window_->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        closeWindow(window_);
    }

    // The colour a widget shows near its lower right corner, where neither
    // the grid nor the tree has anything but background.
    static QRgb backgroundOf(QWidget* w)
    {
        QApplication::processEvents();
        const QImage img = w->grab().toImage();
        return img.pixel(img.width() - 30, img.height() - 10) & 0xFFFFFF;
    }

    Window1* window_ = nullptr;
};

TEST_F(Window1PrefsSignalTest, SavedColoursRepaintGridTreeAndScrollBarWithoutRestart)
{
    QWidget* grid = window_->Canvas1();
    auto* tree = qobject_cast<FolderTree*>(window_->FolderList());
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(backgroundOf(grid), QRgb(gPref[prefBkClr]));
    EXPECT_EQ(backgroundOf(tree->viewport()), QRgb(gPref[prefLsClr]));

    Preferences& prefs = Preferences::instance();
    prefs.setValue(prefBkClr, 0x204060);
    prefs.setValue(prefLsClr, 0x608020);
    EXPECT_NE(backgroundOf(grid), 0x204060u) << "storing alone shows nothing yet";
    prefs.commit();

    EXPECT_EQ(backgroundOf(grid), 0x204060u);
    EXPECT_EQ(backgroundOf(tree->viewport()), 0x608020u);

    // The grid's scroll bar track follows too.
    QScrollBar* bar = window_->ScrollBarV();
    bar->setRange(0, 1000);
    bar->setPageStep(100);
    bar->setValue(0);
    const QImage track = bar->grab().toImage();
    EXPECT_EQ(track.pixel(2, track.height() * 3 / 4) & 0xFFFFFF, 0x204060u);
}

TEST_F(Window1PrefsSignalTest, OnlyAChangedVolumeModeRebuildsTheVolumeRows)
{
    QSignalSpy spy(window_, &Window1::prefsChanged);
    Preferences& prefs = Preferences::instance();
    prefs.commit();
    prefs.setValue(prefVolumeMode, (prefs.value(prefVolumeMode) + 1) % 3);
    prefs.commit();
    prefs.commit();
    ASSERT_EQ(spy.count(), 3);
    EXPECT_FALSE(spy.at(0).at(0).toBool());
    EXPECT_TRUE(spy.at(1).at(0).toBool());
    EXPECT_FALSE(spy.at(2).at(0).toBool());
}

} // namespace
