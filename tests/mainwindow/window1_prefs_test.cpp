// The preferences dialog run over the main window: a save shows at once.

#include "core/appinit.h"
#include "core/globals.h"
#include "core/preferences.h"
#include "mainwindow/window1.h"
#include "prefs/clrcanvas.h"
#include "prefs/prefdlg.h"
#include "prefs/prefdlgrun.h"
#include "browser/folderscan.h"
#include "support/jpegwriter.h"
#include "support/scopedenv.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class Window1PrefsTest : public ::testing::Test {
protected:
    // Each test starts from the initial colours and preferences, with camera auto-select off, a
    // zero resize duration for the dialog, and Alt never seen as held.
    Window1PrefsTest()
    {
        AppInit::InitColor();
        AppInit::InitPref(QColor(51, 153, 255));
        gPref[prefCamAutoSelect] = 0;
        PrefDlg::setResizeDuration(0);
        PrefDlgRun::setAltHeldProbe([] { return false; });
    }
    // Clears the modal runner and the Alt probe, so a later test does not run this one's dialog
    // script.
    ~Window1PrefsTest() override
    {
        PrefDlgRun::setModalRunner({});
        PrefDlgRun::setAltHeldProbe({});
    }

    fixture::ScopedPrefs prefs_;
    // config_ is declared before configEnv_, so its path exists when XDG_CONFIG_HOME is pointed at
    // it. Members are destroyed in reverse order, so the variable is restored before the folder is
    // removed.
    QTemporaryDir config_;
    fixture::ScopedEnv configEnv_{"XDG_CONFIG_HOME", QFile::encodeName(config_.path())};
};

// The colour of a spot that shows the widget's background.
QColor backgroundOf(QWidget* w)
{
    // Samples the pixel 5 in from the lower right corner of a grab of the widget.
    return w->grab().toImage().pixelColor(w->width() - 5, w->height() - 5);
}

TEST_F(Window1PrefsTest, SavedColoursShowInGridAndTreeAtOnce)
{
    Window1 w;
    w.show();
    QApplication::processEvents();
    // These are the grid's and the tree's colours before any save.
    EXPECT_EQ(backgroundOf(w.Canvas1()), QColor(255, 255, 192));
    EXPECT_EQ(backgroundOf(w.FolderList()), QColor(215, 221, 229));

    QSignalSpy changed(&Preferences::instance(), &Preferences::changed);
    // The runner stands in for the modal loop. It sets two colour wells and a radio button, then
    // presses PushButton2, which saves.
    PrefDlgRun::setModalRunner([](PrefDlg& dlg) {
        dlg.well(QStringLiteral("Canvas1"))->Clr = 0x204060;
        dlg.well(QStringLiteral("Canvas4"))->Clr = 0x608040;
        dlg.control<QRadioButton>(QStringLiteral("RadioButton5"))->setChecked(true);
        dlg.PushButton2_Action();
    });
    QSignalSpy applied(&w, &Window1::prefsChanged);
    w.ShowPrefDlg();
    // One save emits one prefsChanged. Its argument is true here because the radio button changed
    // the volume mode, and the new colours paint without reopening the window.
    ASSERT_EQ(applied.size(), 1);
    EXPECT_TRUE(applied.at(0).at(0).toBool()) << "the volume mode changed";
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(gPref[prefBkClr], 0x204060);
    EXPECT_EQ(backgroundOf(w.Canvas1()), QColor(0x20, 0x40, 0x60));
    EXPECT_EQ(backgroundOf(w.FolderList()), QColor(0x60, 0x80, 0x40));
}

// "環境設定..." and toolbar 609 are one action that runs the dialog itself,
// with no application object in between.
TEST_F(Window1PrefsTest, MenuItemAndToolbarRunTheDialog)
{
    Window1 w;
    // The toolbar item and the menu item are the same QAction object, so triggering either one
    // runs the dialog.
    ASSERT_EQ(w.toolbarAction(609), w.menuAction(QStringLiteral("EditPref")));
    int runs = 0;
    PrefDlgRun::setModalRunner([&runs](PrefDlg& dlg) {
        ++runs;
        // PushButton1 ends the dialog without saving; the cancel test below relies on the same
        // button.
        dlg.PushButton1_Action();
    });
    w.toolbarAction(609)->trigger();
    w.menuAction(QStringLiteral("EditPref"))->trigger();
    EXPECT_EQ(runs, 2);
}

TEST_F(Window1PrefsTest, CancelLeavesTheWindowAsItWas)
{
    Window1 w;
    w.show();
    PrefDlgRun::setModalRunner([](PrefDlg& dlg) {
        dlg.well(QStringLiteral("Canvas1"))->Clr = 0x204060;
        dlg.PushButton1_Action();
    });
    QSignalSpy applied(&w, &Window1::prefsChanged);
    w.ShowPrefDlg();
    // A cancelled dialog emits no prefsChanged, and the grid keeps its colour even though a well
    // was changed.
    EXPECT_EQ(applied.size(), 0);
    EXPECT_EQ(backgroundOf(w.Canvas1()), QColor(255, 255, 192));
}

// A load started after a save follows the thumbnail page: orientation,
// files without a thumbnail, plain pictures.
TEST_F(Window1PrefsTest, NextLoadFollowsSavedThumbnailSettings)
{
    QTemporaryDir folder;
    fixture::JpegSpec turned = fixture::JpegSpec::typical();
    // Orientation 6 is set on the embedded thumbnail. Under the initial settings this file loads
    // with rotate 1.
    turned.thumbOrientation = 6;
    ASSERT_TRUE(fixture::writeJpeg(folder.filePath("a_turned.jpg"), turned));
    fixture::JpegSpec bare = fixture::JpegSpec::typical();
    bare.thumb = fixture::JpegSpec::Thumb::None;
    ASSERT_TRUE(fixture::writeJpeg(folder.filePath("b_nothumb.jpg"), bare));
    QFile plain(folder.filePath("c_plain.jpg"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.write(fixture::encodeJpeg(fixture::testPattern(QSize(40, 30))));
    plain.close();

    // Each call reads the settings from the preferences anew, with fresh stop and progress
    // counters, so the second call sees what the dialog saved.
    auto load = [&folder] {
        std::atomic<bool> stop{false};
        std::atomic<int> progress{0};
        return FolderScan::scan(folder.path(), ScanSettings::fromPreferences(), stop, progress);
    };
    const ItemList before = load();
    // Under the initial settings only the turned picture becomes an item; the other two files do
    // not.
    ASSERT_EQ(before.size(), 1u);
    EXPECT_EQ(before[0].rotate, 1) << "turned by its orientation";

    Window1 w;
    PrefDlgRun::setModalRunner([](PrefDlg& dlg) {
        // Flips each of the three boxes from whatever it shows, then saves. Afterwards the scan
        // lists all three files and no longer follows the orientation.
        for (const char* box : {"CheckBox3", "CheckBox6", "CheckBox18"}) {
            auto* b = dlg.control<QCheckBox>(QString::fromLatin1(box));
            b->setChecked(!b->isChecked());
        }
        dlg.PushButton2_Action();
    });
    w.ShowPrefDlg();

    const ItemList after = load();
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after[0].rotate, 0) << "orientation no longer followed";
    EXPECT_EQ(after[1].fname, "b_nothumb.jpg");
    EXPECT_EQ(after[2].fname, "c_plain.jpg");
}

} // namespace
