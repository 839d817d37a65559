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
#include "support/windowtesthome.h"

#include <QAction>
#include <QDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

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

// A tmpfs mounted over a folder for the test's lifetime.
class SmallTmpfs {
public:
    explicit SmallTmpfs(const QString& folder) : folder_(QFile::encodeName(folder))
    {
        if (::mount("tmpfs", folder_.constData(), "tmpfs", 0, "size=256k") != 0)
            why_ = QStringLiteral("cannot mount a tmpfs: %1").arg(QString::fromLocal8Bit(strerror(errno)));
    }
    ~SmallTmpfs()
    {
        if (why_.isEmpty() && ::umount(folder_.constData()) != 0)
            ::umount2(folder_.constData(), MNT_DETACH);
    }
    SmallTmpfs(const SmallTmpfs&) = delete;
    SmallTmpfs& operator=(const SmallTmpfs&) = delete;
    bool mounted() const { return why_.isEmpty(); }
    QString skipReason() const { return why_; }

    // Writes a filler file until the disk is full.
    void fill() const
    {
        const int fd = ::open((folder_ + "/filler").constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ASSERT_GE(fd, 0);
        const QByteArray block(4096, 'f');
        while (::write(fd, block.constData(), block.size()) > 0) {
        }
        const QByteArray byte(1, 'f');
        while (::write(fd, byte.constData(), 1) > 0) {
        }
        ::close(fd);
    }

private:
    QByteArray folder_;
    QString why_;
};

class QuitTest : public fixture::WindowTestHome {};

TEST_F(QuitTest, SettingsThatCannotBeKeptAreNamedInOneAlert)
{
    ASSERT_NE(App::instance(), nullptr);
    SmallTmpfs disk(homePath("config"));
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
    disk.fill();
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
