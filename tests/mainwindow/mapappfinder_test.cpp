/*
 * Tests desktop-entry reading and MapAppFinder, which looks for a Google Earth entry in its
 * folders, stores the found path in gPrefS[prefsGEarthNative], and when nothing is found asks
 * through an alert callback, turns gPref[prefGoogleEarth] off if the answer declines, and asks for
 * a relayout. The fixture gives the finder a local and a system folder under one temporary
 * directory and counts alerts and relayouts through its lambdas. The preferences are globals
 * shared by all tests, so each test resets them first.
 */
#include "mainwindow/mapappfinder.h"

#include "core/globals.h"
#include "support/fakecautionalert.h"
#include "platform/desktopentries.h"

#include <QDir>
#include <QFile>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {
// Creates the folder if needed and returns the file's path; failures to open or write are not
// checked, so a test that needs the file checks the result itself.
QString writeEntry(const QString& folder, const QString& name, const QByteArray& body)
{
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(body);
    return path;
}

// After the main group comes an action group, so any key appended to this text belongs to the
// action and not to the entry.
const QByteArray kApp = "# comment\n[Desktop Entry]\nName=Earth\nType=Application\nExec=earth\n"
                        "[Desktop Action new]\nType=Link\n";

struct FinderFixture : ::testing::Test {
    QTemporaryDir dir;
    QString local = dir.path() + "/local/applications";
    QString system = dir.path() + "/usr/applications";
    int alerts = 0;
    // Answer 2 leaves the finder on; answer 1, the decline button, turns it off, as the tests
    // below show.
    int alertAnswer = 2;
    int relayouts = 0;
    MapAppFinder finder{{local, system},
                        [this] { ++alerts; return alertAnswer; },
                        [this] { ++relayouts; }};

    void SetUp() override
    {
        gPref[prefGoogleEarth] = 1;
        gPrefS[prefsGEarthPath].clear();
        gPrefS[prefsGEarthNative].clear();
    }
};
} // namespace

// A Type=Link entry, a folder and a missing path are not applications; lookup tries the folders in
// order, and a name containing .. is rejected even though it would reach an existing entry.
TEST(DesktopEntries, ReadsKeysOfTheMainGroupOnly)
{
    QTemporaryDir dir;
    const QString p = writeEntry(dir.path(), "a.desktop", kApp);
    EXPECT_EQ(Platform::desktopEntryValue(p, "Name"), "Earth");
    EXPECT_EQ(Platform::desktopEntryValue(p, "Type"), "Application");
    EXPECT_EQ(Platform::desktopEntryValue(p, "Missing"), "");
    EXPECT_TRUE(Platform::isApplicationEntry(p));
    const QString link = writeEntry(dir.path(), "b.desktop", "[Desktop Entry]\nType=Link\n");
    EXPECT_FALSE(Platform::isApplicationEntry(link));
    EXPECT_FALSE(Platform::isApplicationEntry(dir.path()));           // a folder
    EXPECT_FALSE(Platform::isApplicationEntry(dir.path() + "/none"));
    EXPECT_EQ(Platform::findDesktopEntry("a.desktop", {dir.path() + "/x", dir.path()}), p);
    EXPECT_EQ(Platform::findDesktopEntry("../a.desktop", {dir.path() + "/x"}), "");
}

TEST_F(FinderFixture, EditionCodes)
{
    struct Case { const char* name; const QByteArray body; int code; };
    // Code 2 is the pro edition, 1 the plain one, 0 anything else; the mixed-case reverse-domain
    // name still counts, and a trailing .bak does not.
    const Case cases[] = {
        {"google-earth-pro.desktop", kApp, 2},
        {"com.google.googleearthpro.desktop", kApp, 2},
        {"google-earth.desktop", kApp, 1},
        {"com.Google.GoogleEarthPlus.desktop", kApp, 1},
        {"other.desktop", kApp, 0},
        {"google-earth-pro.desktop.bak", kApp, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MapAppFinder::GetGoogleEarthChk(writeEntry(system, c.name, c.body)), c.code)
            << c.name;
    // A matching name with contents that are not an application entry gives 0, as does an empty
    // path.
    EXPECT_EQ(MapAppFinder::GetGoogleEarthChk(writeEntry(local, "google-earth.desktop", "junk")), 0);
    EXPECT_EQ(MapAppFinder::GetGoogleEarthChk(""), 0);
}

TEST_F(FinderFixture, TurnedOffDoesNothing)
{
    gPref[prefGoogleEarth] = 0;
    finder.GetGoogleEarth();
    EXPECT_EQ(alerts, 0);
    EXPECT_EQ(relayouts, 0);
}

// The pro entry in the system folder is chosen over the plain entry in the local folder, which is
// searched first.
TEST_F(FinderFixture, FindsTheProEditionFirstAndStoresItsPath)
{
    writeEntry(local, "google-earth.desktop", kApp);
    const QString pro = writeEntry(system, "google-earth-pro.desktop", kApp);
    finder.GetGoogleEarth();
    EXPECT_EQ(gPrefS[prefsGEarthNative], pro);
    EXPECT_EQ(alerts, 0);
}

// A stored path that still exists is kept although another entry is present; after it goes stale,
// the plain name in prefsGEarthPath is looked up in the folders instead.
TEST_F(FinderFixture, AcceptedStoredPathIsKeptAndStalePathsFallThrough)
{
    const QString kept = writeEntry(dir.path() + "/elsewhere", "google-earth-pro.desktop", kApp);
    gPrefS[prefsGEarthNative] = kept;
    writeEntry(system, "google-earth.desktop", kApp);
    finder.GetGoogleEarth();
    EXPECT_EQ(gPrefS[prefsGEarthNative], kept);

    gPrefS[prefsGEarthNative] = dir.path() + "/gone.desktop";
    gPrefS[prefsGEarthPath] = "google-earth.desktop";   // a plain name is looked up
    finder.GetGoogleEarth();
    EXPECT_EQ(gPrefS[prefsGEarthNative], system + "/google-earth.desktop");
    EXPECT_EQ(gPrefS[prefsGEarthPath], "google-earth.desktop");   // never written
}

// The stale path is left as it was, and the switch stays on after the default answer; once
// declined, a third call makes no alert, so the count stays at 2.
TEST_F(FinderFixture, NothingFoundAsksAndDeclineTurnsTheFinderOff)
{
    gPrefS[prefsGEarthNative] = dir.path() + "/stale.desktop";
    finder.GetGoogleEarth();   // "OK"
    EXPECT_EQ(alerts, 1);
    EXPECT_EQ(relayouts, 1);
    EXPECT_EQ(gPref[prefGoogleEarth], 1);
    EXPECT_EQ(gPrefS[prefsGEarthNative], dir.path() + "/stale.desktop");

    alertAnswer = 1;   // "利用しない"
    finder.GetGoogleEarth();
    EXPECT_EQ(gPref[prefGoogleEarth], 0);
    EXPECT_EQ(relayouts, 2);
    finder.GetGoogleEarth();
    EXPECT_EQ(alerts, 2);
}

// The icon is returned only at the exact requested size: asking for 48 from a 32x32 picture gives
// a null result.
TEST(MapAppFinder, IconAtExactSizeOnly)
{
    QTemporaryDir dir;
    QImage png(32, 32, QImage::Format_ARGB32);
    png.fill(Qt::red);
    const QString icon = dir.path() + "/icon.png";
    ASSERT_TRUE(png.save(icon));
    const QString entry = writeEntry(dir.path(), "google-earth.desktop",
                                     kApp + "Icon=" + icon.toUtf8() + "\n");
    // The group changes before the Icon line, so it is not the entry's icon.
    EXPECT_TRUE(MapAppFinder::GetGoogleEarthIcon2(entry, 32).isNull());
    const QString entry2 = writeEntry(dir.path(), "e2.desktop",
                                      "[Desktop Entry]\nType=Application\nIcon=" + icon.toUtf8() + "\n");
    EXPECT_EQ(MapAppFinder::GetGoogleEarthIcon2(entry2, 32).size(), QSize(32, 32));
    EXPECT_TRUE(MapAppFinder::GetGoogleEarthIcon2(entry2, 48).isNull());
}

TEST(MapAppFinder, ProcessSerialHoldsThePid)
{
    const QByteArray s = MapAppFinder::GetCurrentProcess();
    // Eight bytes, with the process id in big-endian order in bytes 4 to 7.
    ASSERT_EQ(s.size(), 8);
    EXPECT_EQ(qFromBigEndian<quint32>(s.constData() + 4), quint32(QCoreApplication::applicationPid()));
}

TEST_F(FinderFixture, TheCautionAlertAsksWithItsOwnTextsAndButtons)
{
    // The fake records every alert shown and hands out the queued answers in order; the finder
    // made with cautionAlert(nullptr) reaches it.
    FakeCautionAlert presenter;
    presenter.answers = {AlertAnswer::Action, AlertAnswer::Cancel};
    MapAppFinder asking({local, system}, MapAppFinder::cautionAlert(nullptr), [this] { ++relayouts; });
    asking.GetGoogleEarth();
    ASSERT_EQ(presenter.shown.size(), 1);
    const CautionAlert& a = presenter.shown.first();
    EXPECT_EQ(a.buttons, 2);
    EXPECT_EQ(a.actionCaption, "OK");
    EXPECT_EQ(a.cancelCaption, "利用しない");
    EXPECT_EQ(a.message, "Google Earthが見つかりませんでした。");
    EXPECT_EQ(a.explanation,
              "利用したい場合は環境設定から指定して下さい。利用しない場合は「利用しない」を押して下さい。");
    EXPECT_EQ(gPref[prefGoogleEarth], 1);
    EXPECT_EQ(relayouts, 1);
    // The queued Cancel declines, turning the switch off; the next call then shows no alert, so
    // two remain recorded.
    asking.GetGoogleEarth();   // "利用しない"
    EXPECT_EQ(gPref[prefGoogleEarth], 0);
    EXPECT_EQ(relayouts, 2);
    asking.GetGoogleEarth();
    EXPECT_EQ(presenter.shown.size(), 2);
}
