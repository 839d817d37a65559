// The quit through the real main window with the settings folder on a full
// disk (a small tmpfs filled to the last byte): the preferences, the page
// setup and the toolbar arrangement of the session cannot be kept, and one
// caution alert names them and says why, while the files kept from before
// stay whole.
#include "app/app.h"
#include "app/menubar.h"
#include "core/globals.h"
#include "core/preferences.h"
#include "core/prefstore.h"
#include "mainwindow/printcontroller.h"
#include "mainwindow/toolbarcustomizedialog.h"
#include "mainwindow/toolbarlayoutstore.h"
#include "mainwindow/window1.h"
#include "printui/fakeprintdialogs.h"
#include "support/fakecautionalert.h"
#include "support/filebytes.h"
#include "support/smalltmpfs.h"
#include "support/windowtesthome.h"

#include <QAction>
#include <QDir>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

class MovedItems : public ToolbarCustomizer {
public:
    std::optional<QStringList> customize(QWidget*, const QStringList& current) override
    {
        QStringList moved = current;
        std::reverse(moved.begin(), moved.end());
        return moved;
    }
};

class QuitTest : public fixture::WindowTestHome {};

TEST_F(QuitTest, SettingsThatCannotBeKeptAreNamedInOneAlert)
{
    ASSERT_NE(App::instance(), nullptr);
    const fixture::SmallTmpfs disk(homePath("config"), 64, "256k");
    if (!disk.mounted())
        GTEST_SKIP() << disk.skipReason().toStdString();
    const QString folder = homePath("config/Zizuvarore");
    ASSERT_TRUE(QDir().mkpath(folder));
    // The files kept from an earlier run, with the page setup to be kept.
    gPref[prefPrtKeepSetup] = 1;
    ASSERT_TRUE(PrefStore::SavePref(folder));
    const QString pref2 = folder + "/pref2";
    const QString toolbar = folder + "/MySampleToolbar";
    ASSERT_TRUE(ToolbarLayoutStore(folder).save(ToolbarLayoutStore::defaults()));
    const QByteArray earlierPref2 = fixture::readBytes(pref2);
    const QByteArray earlierToolbar = fixture::readBytes(toolbar);
    ASSERT_FALSE(earlierPref2.isEmpty());

    App::instance()->Event_Open();
    Window1* w = Window1::instance();
    w->printing().setPrintDialogs(std::make_unique<FakePrintDialogs>());
    w->show();
    w->toolbarAction(601)->trigger();   // a page setup for this session
    ASSERT_TRUE(disk.fill());
    FakeCautionAlert alerts;
    // The session changes the toolbar and a preference too; nothing can be written.
    w->setToolbarCustomizer(std::make_unique<MovedItems>());
    MenuBar1::instance()->item("ViewCustomize")->trigger();
    Preferences::instance().setValue(prefBeep, 0);
    EXPECT_TRUE(alerts.shown.isEmpty());
    closeWindow(w);

    ASSERT_EQ(alerts.shown.size(), 1);
    EXPECT_EQ(alerts.shown[0].message, "「環境設定」、「用紙設定」、「ツールバーの配置」を保存できませんでした。");
    EXPECT_TRUE(alerts.shown[0].explanation.contains(folder)) << alerts.shown[0].explanation.toStdString();
    EXPECT_EQ(fixture::readBytes(pref2), earlierPref2);
    EXPECT_EQ(fixture::readBytes(toolbar), earlierToolbar);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"MySampleToolbar", "pref2"}));
}

} // namespace
