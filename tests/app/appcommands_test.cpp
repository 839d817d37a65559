/*
 * Tests the application commands against fakes: FakeDesktop records URLs and messages instead of
 * reaching the desktop and clicks modal panels away, and Answering returns one fixed alert answer.
 * Each fixture test points the resources folder at an empty temporary folder and installs the fake
 * desktop, so a document exists only once ship writes it. TearDown uninstalls the desktop, the
 * resources folder and the alert presenter, so no test's fakes leak into the next. The remaining
 * tests check the about panel's fixed layout and that the main window is created only when none
 * exists.
 */
#include "app/aboutpanel.h"
#include "app/appcommands.h"
#include "app/appwindows.h"
#include "core/bundlefiles.h"
#include "app/cautionalert.h"
#include "app/desktopservices.h"
#include "core/globals.h"
#include "app/menubar.h"
#include "support/fakecautionalert.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Records what would have gone to the desktop; modal panels are inspected
// and then dismissed the way a user would.
class FakeDesktop : public DesktopServices {
public:
    // Records every URL, and reports failure through the callback when opens is false, as a
    // desktop that cannot open it would.
    void openUrl(const QUrl& url, std::function<void()> failed) override
    {
        opened << url;
        if (!opens)
            failed();
    }
    void message(QWidget*, const QString& text) override { messages << text; }
    // Reads the about panel's texts while it is shown, then clicks inside it; dismissed is true
    // only when that click hid the dialog.
    void runModal(QDialog& dialog) override
    {
        dialog.show();
        if (auto* panel = qobject_cast<AboutPanel*>(&dialog)) {
            version = panel->StaticText3()->text();
            subtitle = panel->Label1()->text();
            credits = panel->StaticText2()->text();
        }
        // (20, 20) lies inside the panel, so the click lands on the dialog itself.
        QTest::mouseClick(&dialog, Qt::LeftButton, {}, QPoint(20, 20));
        dismissed = !dialog.isVisible();
    }

    bool opens = true;   // false: as on a desktop without an opener
    QList<QUrl> opened;
    QStringList messages;
    QString version, subtitle, credits;
    bool dismissed = false;
};

// Alert presenter that answers every alert with one fixed answer, records each alert shown and
// counts beeps.
class Answering : public CautionAlertPresenter {
public:
    explicit Answering(AlertAnswer answer) : answer_(answer) {}
    void beep() override { ++beeps; }
    AlertAnswer present(const CautionAlert& alert) override
    {
        shown.push_back(alert);
        return answer_;
    }
    std::vector<CautionAlert> shown;
    int beeps = 0;

private:
    AlertAnswer answer_;
};

class AppCommandsTest : public ::testing::Test {
protected:
    // ASSERT in SetUp stops the test before anything is installed when the temporary folder could
    // not be made.
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        BundleFiles::setResourcesFolder(dir_.path());
        DesktopServices::install(&desktop_);
    }
    void TearDown() override
    {
        DesktopServices::install(nullptr);
        BundleFiles::setResourcesFolder(QString());
        Globals::setCautionAlertPresenter(nullptr);
    }
    // Writes a stub HTML file at the relative path under the resources folder, creating its
    // subfolders, so a command finds that document.
    void ship(const QString& relative)
    {
        const QString path = QDir(dir_.path()).filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<html></html>");
    }

    QTemporaryDir dir_;
    FakeDesktop desktop_;
};

TEST_F(AppCommandsTest, ReadmeOpensTheJapaneseDocument)
{
    ship(QStringLiteral("Japanese.lproj/お読み下さい.html"));
    AppCommands::openReadme();
    ASSERT_EQ(desktop_.opened.size(), 1);
    EXPECT_TRUE(desktop_.opened[0].toLocalFile().endsWith(QStringLiteral("Japanese.lproj/お読み下さい.html")));
    EXPECT_TRUE(desktop_.messages.isEmpty());
}

// With nothing shipped, both commands leave the desktop untouched and show the plain "File Not
// Found." message once each.
TEST_F(AppCommandsTest, MissingReadmeOrHelpSaysFileNotFound)
{
    AppCommands::openReadme();
    AppCommands::openHelpBook();
    EXPECT_TRUE(desktop_.opened.isEmpty());
    EXPECT_EQ(desktop_.messages, (QStringList{"File Not Found.", "File Not Found."}));
}

TEST_F(AppCommandsTest, HelpBookOpensItsFrontPage)
{
    ship(QStringLiteral("help/index.html"));
    AppCommands::openHelpBook();
    ASSERT_EQ(desktop_.opened.size(), 1);
    EXPECT_EQ(desktop_.opened[0], QUrl::fromLocalFile(BundleFiles::helpBookPath()));
}

TEST_F(AppCommandsTest, HomePageAsksFirstAndOpensOnlyOnConnect)
{
    // The beep preference is saved and set to 1 so the question's beep can be counted, and it is
    // restored at the end.
    const int beepPref = gPref[prefBeep];
    gPref[prefBeep] = 1;
    Answering cancel(AlertAnswer::Cancel);
    Globals::setCautionAlertPresenter(&cancel);
    // Cancelling returns false and opens nothing.
    EXPECT_FALSE(AppCommands::connectHomePage(nullptr));
    EXPECT_TRUE(desktop_.opened.isEmpty());
    ASSERT_EQ(cancel.shown.size(), 1u);
    EXPECT_EQ(cancel.beeps, 1);
    const CautionAlert& alert = cancel.shown[0];
    EXPECT_EQ(alert.buttons, 2);
    EXPECT_EQ(alert.actionCaption, QStringLiteral("接続する"));
    EXPECT_EQ(alert.cancelCaption, QStringLiteral("キャンセル"));
    EXPECT_EQ(alert.message, QStringLiteral("Kovara dizaのホームページに接続しますか？"));
    EXPECT_EQ(alert.explanation, QStringLiteral("ブラウザを起動して、") + BundleFiles::homePageUrl().toString()
                                     + QStringLiteral(" にアクセスします。"));

    Answering connect(AlertAnswer::Action);
    Globals::setCautionAlertPresenter(&connect);
    EXPECT_TRUE(AppCommands::connectHomePage(nullptr));
    ASSERT_EQ(desktop_.opened.size(), 1);
    EXPECT_EQ(desktop_.opened[0], BundleFiles::homePageUrl());
    // Under the test's resources folder, the home page URL is the local help front page.
    EXPECT_TRUE(desktop_.opened[0].toLocalFile().endsWith(QStringLiteral("help/index.html")));
    gPref[prefBeep] = beepPref;
}

TEST_F(AppCommandsTest, APageTheDesktopCannotOpenIsNamedInACautionAlert)
{
    ship(QStringLiteral("Japanese.lproj/お読み下さい.html"));
    ship(QStringLiteral("help/index.html"));
    desktop_.opens = false;
    // Each case pairs a command with the alert text expected when the desktop fails to open its
    // page.
    struct Case {
        const char* what;
        std::function<void()> command;
        QString message;
        QString explanation;
    };
    const Case cases[] = {
        {"read-me", [] { AppCommands::openReadme(); }, QStringLiteral("「お読み下さい」を開けませんでした。"),
         QDir::toNativeSeparators(BundleFiles::readmePath())
             + QStringLiteral(" を開くアプリケーションを起動できませんでした。")},
        {"help", [] { AppCommands::openHelpBook(); },
         QStringLiteral("「Kovara mini ヘルプ」を開けませんでした。"),
         QDir::toNativeSeparators(BundleFiles::helpBookPath())
             + QStringLiteral(" を開くアプリケーションを起動できませんでした。")},
        {"home page", [] { EXPECT_TRUE(AppCommands::connectHomePage(nullptr)); },
         QStringLiteral("Kovara dizaのホームページを開けませんでした。"),
         BundleFiles::homePageUrl().toString() + QStringLiteral(" を開くブラウザを起動できませんでした。")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeCautionAlert alerts;   // answers the home page's question with 接続する
        desktop_.opened.clear();
        c.command();
        // The URL is still attempted once; only the opener fails.
        EXPECT_EQ(desktop_.opened.size(), 1);
        ASSERT_FALSE(alerts.shown.isEmpty());
        // last(): for the home page the connect question comes first and the failure alert after
        // it.
        const CautionAlert& failed = alerts.shown.last();
        EXPECT_EQ(failed.buttons, 1);
        EXPECT_EQ(failed.actionCaption, QStringLiteral("OK"));
        EXPECT_EQ(failed.message, c.message);
        EXPECT_EQ(failed.explanation, c.explanation);
        // A failed open raises a caution alert, never the plain desktop message.
        EXPECT_TRUE(desktop_.messages.isEmpty());
    }

    // Opened pages raise no alert.
    desktop_.opens = true;
    FakeCautionAlert alerts;
    AppCommands::openReadme();
    AppCommands::openHelpBook();
    AppCommands::connectHomePage(nullptr);
    EXPECT_EQ(alerts.shown.size(), 1) << "only the home page's question";
}

TEST_F(AppCommandsTest, AboutPanelIsFilledShownAndDismissedByAClick)
{
    // Runs twice: the panel is filled and dismissed the same way on each showing.
    for (int run = 0; run < 2; ++run) {
        desktop_.dismissed = false;
        AppCommands::showAboutPanel(nullptr);
        EXPECT_TRUE(desktop_.dismissed);
        EXPECT_EQ(desktop_.version, QStringLiteral("Ver. 4.3.2"));
        EXPECT_EQ(desktop_.subtitle, QStringLiteral("Universal Application"));
        EXPECT_EQ(desktop_.credits, AboutPanel::creditsText());
    }
}

TEST(AboutPanel, LayoutAndCredits)
{
    AboutPanel panel;
    // Fixed 420×260 size with equal minimum and maximum, so the panel cannot be resized.
    EXPECT_EQ(panel.size(), QSize(420, 260));
    EXPECT_EQ(panel.minimumSize(), panel.maximumSize()) << "not resizable";
    EXPECT_TRUE(panel.windowTitle().isEmpty());
    EXPECT_FALSE(panel.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(panel.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(panel.StaticText1()->text(), QStringLiteral("Kovara mini"));
    EXPECT_EQ(panel.StaticText1()->geometry(), QRect(100, 22, 220, 50));
    EXPECT_EQ(panel.StaticText2()->geometry(), QRect(40, 142, 340, 110));
    EXPECT_EQ(panel.StaticText3()->geometry(), QRect(160, 102, 100, 14));
    EXPECT_EQ(panel.Label1()->geometry(), QRect(140, 65, 140, 20));
    EXPECT_FALSE(panel.Label1()->isEnabled());

    const QString credits = AboutPanel::creditsText();
    EXPECT_TRUE(credits.endsWith(QLatin1Char('\n')));
    // chopped(1) drops the final newline before the text is split on blank lines into four
    // paragraphs.
    const QStringList paragraphs = credits.chopped(1).split(QStringLiteral("\n\n"));
    ASSERT_EQ(paragraphs.size(), 4);
    EXPECT_TRUE(paragraphs[0].startsWith(QStringLiteral("Author: ")));
    EXPECT_TRUE(paragraphs[1].startsWith(QStringLiteral("E-Mail: ")));
}

TEST(AboutPanel, CloseButtonEndsItToo)
{
    AboutPanel panel;
    panel.show();
    panel.close();
    EXPECT_FALSE(panel.isVisible());
}

TEST(ShowMainWindow, CreatesOnlyWhenNoneExists)
{
    std::unique_ptr<QMainWindow> window;
    int created = 0;
    // The factory builds a window only when none is held and counts each creation; window.reset()
    // below stands for the window having been closed.
    appwindows::setMainWindowFactory([&] {
        if (!window) {
            window = std::make_unique<QMainWindow>();
            ++created;
        }
        return window.get();
    });
    AppCommands::showMainWindow();
    AppCommands::showMainWindow();
    EXPECT_EQ(created, 1);
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    // Showing the main window also checks the menu bar's WinWindow1 item.
    EXPECT_TRUE(MenuBar1::instance()->WinWindow1()->isChecked());
    window.reset();
    AppCommands::showMainWindow();
    EXPECT_EQ(created, 2) << "a closed main window is made anew";
    window.reset();
    // Clears the factory so later tests do not call into this test's locals.
    appwindows::setMainWindowFactory({});
}

} // namespace
