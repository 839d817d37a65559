/*
 * Tests the MenuBar1 singleton, which is built once from menuBarItems(): its menus, captions,
 * shortcuts and enabled states, and how it installs its visible menus into a QMenuBar. Owners can
 * put their own action into an item's slot through place(); the latest placement wins, and the
 * previous action comes back when an owner is destroyed. Commands::create wraps a callback so that
 * an exception turns into one caution alert instead of escaping. A child run of this same program
 * checks that the menus are destroyed while the application object still exists.
 */
#include "app/commandbinding.h"
#include "app/menubar.h"
#include "support/fakecautionalert.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <gtest/gtest.h>

#include <cstdio>

namespace {

// Separators become "-" so that a whole menu compares as one flat list of captions.
QStringList captionsOf(const QMenu* menu)
{
    QStringList out;
    for (const QAction* a : menu->actions())
        out << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
}

TEST(MenuBar1, BuiltOnceWithEveryItem)
{
    MenuBar1* bar = MenuBar1::instance();
    EXPECT_EQ(MenuBar1::instance(), bar);
    // Every name in menuBarItems() must have an action, and a name outside that table gives
    // nullptr.
    EXPECT_EQ(bar->itemNames().size(), 36);
    for (const MenuItemSpec& spec : menuBarItems())
        EXPECT_NE(bar->item(spec.name), nullptr) << spec.name.toStdString();
    EXPECT_EQ(bar->item(QStringLiteral("FileExportJpeg")), nullptr);
}

TEST(MenuBar1, MenusInOrderWithTheirCaptions)
{
    MenuBar1* bar = MenuBar1::instance();
    EXPECT_EQ(captionsOf(bar->menu("File")),
              (QStringList{"ページ設定...", "印刷セットアップ...", "プリント...", "終了"}));
    // The two "コピー" entries are EditCopy and EditCopy2; only the second one carries Ctrl+C.
    EXPECT_EQ(captionsOf(bar->menu("Edit")),
              (QStringList{"取り消す", "やり直す", "-", "カット", "コピー", "コピー", "ペースト",
                           "削除", "-", "すべてを選択", "Kovara dizaについて", "環境設定..."}));
    EXPECT_EQ(captionsOf(bar->menu("View")),
              (QStringList{"フォルダーリストを再取得", "-", "ツールバーを隠す",
                           "ツールバーをカスタマイズ..."}));
    EXPECT_EQ(captionsOf(bar->menu("Thmb")),
              (QStringList{"サムネイルを左に回転", "サムネイルを右に回転", "-", "印刷リストに追加",
                           "印刷リストから削除"}));
    EXPECT_EQ(captionsOf(bar->menu("Win")),
              (QStringList{"しまう", "拡大／縮小", "位置をリセット", "-", "すべてを手前に移動", "-",
                           "Kovara mini"}));
    EXPECT_EQ(captionsOf(bar->menu("Help")),
              (QStringList{"ホームページに接続...", "-", "お読み下さい", "Kovara mini ヘルプ"}));
    // This menu exists under its name but has neither actions nor a title.
    EXPECT_TRUE(bar->menu("UntitledMenu2")->actions().isEmpty());
    EXPECT_TRUE(bar->menu("UntitledMenu2")->title().isEmpty());
}

TEST(MenuBar1, TwoCopyItemsOnlyTheSecondWithAShortcut)
{
    MenuBar1* bar = MenuBar1::instance();
    // If EditCopy had Ctrl+C as well, the test that no two items share a shortcut would fail.
    EXPECT_TRUE(bar->item("EditCopy")->shortcut().isEmpty());
    EXPECT_EQ(bar->item("EditCopy2")->shortcut(), QKeySequence(QStringLiteral("Ctrl+C")));
}

TEST(MenuBar1, QuitIsVisibleSoItsShortcutWorks)
{
    QAction* quit = MenuBar1::instance()->item("FileQuit");
    // Qt does not trigger a hidden action from its shortcut, so Ctrl+Q works only because this
    // action stays visible.
    EXPECT_TRUE(quit->isVisible());
    EXPECT_EQ(quit->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    EXPECT_EQ(quit->menuRole(), QAction::QuitRole);
}

TEST(MenuBar1, ItemsWithAutoEnableOffStartDisabled)
{
    MenuBar1* bar = MenuBar1::instance();
    // The first four items start disabled and the second five start enabled.
    for (const char* name : {"EditUndo", "EditCut", "EditPaste", "EditClear"})
        EXPECT_FALSE(bar->item(name)->isEnabled()) << name;
    for (const char* name : {"FilePageSetup", "EditRedo", "ViewReload", "WinCollapse", "HelpHome"})
        EXPECT_TRUE(bar->item(name)->isEnabled()) << name;
}

TEST(MenuShortcut, CmdIsCtrlAndTerminalKeyIsAvoided)
{
    struct Case {
        const char* spec;
        const char* expected;
    };
    // Cmd maps to Ctrl and Option maps to Shift, so "Cmd+Option+T" becomes Ctrl+Shift+T rather
    // than Ctrl+Alt+T. An empty spec gives an empty sequence.
    const Case cases[] = {
        {"Cmd+Shift+P", "Ctrl+Shift+P"}, {"Cmd+P", "Ctrl+P"},         {"Cmd+Q", "Ctrl+Q"},
        {"Cmd+Shift+Z", "Ctrl+Shift+Z"}, {"Cmd+M", "Ctrl+M"},         {"Cmd+L", "Ctrl+L"},
        {"Cmd+Option+T", "Ctrl+Shift+T"}, {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(menuShortcut(QString::fromLatin1(c.spec)),
                  QKeySequence(QString::fromLatin1(c.expected)))
            << c.spec;
}

TEST(MenuShortcut, NoTwoItemsShareAShortcut)
{
    QSet<QString> seen;
    for (const MenuItemSpec& spec : menuBarItems()) {
        // Comparing toString() forms catches specs that are spelled differently but map to the
        // same keys. Items without a shortcut give an empty string and are skipped.
        const QString keys = menuShortcut(spec.shortcut).toString();
        if (keys.isEmpty())
            continue;
        EXPECT_FALSE(seen.contains(keys)) << keys.toStdString();
        seen.insert(keys);
    }
}

TEST(MenuBar1, InstallsTheVisibleMenusIntoABar)
{
    QMenuBar menuBar;
    MenuBar1::instance()->install(&menuBar);
    QStringList titles;
    // Only visible menu actions count; the six titles must appear in menu order.
    for (QAction* a : menuBar.actions())
        if (a->isVisible())
            titles << a->text();
    EXPECT_EQ(titles, (QStringList{"ファイル", "編集", "表示", "操作", "ウィンドウ", "ヘルプ"}));
}

} // namespace

namespace {

TEST(MenuBar1, AnOwnersActionTakesItsSlotAndTheLatestWins)
{
    MenuBar1* bar = MenuBar1::instance();
    // The item's own action is kept here so the test can show it returns once every owner is gone.
    QAction* standIn = bar->item(QStringLiteral("EditCopy"));
    // The captions before any placement; placing an action must not change what the user sees in
    // the menu.
    const QStringList table = captionsOf(bar->menu("Edit"));
    {
        QObject first;
        QObject second;
        // Each action is a child of its owner, so leaving the block destroys both actions.
        auto* a = new QAction(&first);
        auto* b = new QAction(&second);
        // place() returns the action it was given, after copying the item's caption and object
        // name onto it.
        EXPECT_EQ(bar->place(QStringLiteral("EditCopy"), a), a);
        EXPECT_EQ(a->text(), QStringLiteral("コピー"));
        EXPECT_EQ(a->objectName(), QStringLiteral("EditCopy"));
        EXPECT_EQ(bar->item(QStringLiteral("EditCopy")), a);
        bar->place(QStringLiteral("EditCopy"), b);
        EXPECT_EQ(bar->item(QStringLiteral("EditCopy")), b);
        // One entry in the menu at the item's place, whoever owns it.
        QStringList visible;
        for (const QAction* x : bar->menu("Edit")->actions())
            if (x->isVisible())
                visible << (x->isSeparator() ? QStringLiteral("-") : x->text());
        // The visible entries still match the original table, with one entry at the item's
        // position.
        EXPECT_EQ(visible, table);
        EXPECT_TRUE(bar->menu("Edit")->actions().contains(b));
        // Once b is placed, a is taken out of the menu and is no longer in its action list.
        EXPECT_FALSE(bar->menu("Edit")->actions().contains(a));
    }
    // The owners are gone: the stand-in is back in its place.
    EXPECT_EQ(bar->item(QStringLiteral("EditCopy")), standIn);
    EXPECT_TRUE(standIn->isVisible());
    EXPECT_EQ(captionsOf(bar->menu("Edit")), table);
}

TEST(MenuBar1, AnOwnerGoneLeavesThePreviousOne)
{
    MenuBar1* bar = MenuBar1::instance();
    QObject first;
    auto* a = new QAction(&first);
    bar->place(QStringLiteral("EditClear"), a);
    {
        QObject second;
        bar->place(QStringLiteral("EditClear"), new QAction(&second));
    }
    // The later owner is gone, so the earlier placed action a returns, not the item's own action.
    EXPECT_EQ(bar->item(QStringLiteral("EditClear")), a);
    EXPECT_TRUE(bar->menu("Edit")->actions().contains(a));
    // An unknown name is refused with nullptr.
    EXPECT_EQ(bar->place(QStringLiteral("NoSuchItem"), a), nullptr);
    // A separator slot cannot take an action either.
    EXPECT_EQ(bar->place(QStringLiteral("UntitledMenu1"), a), nullptr);   // a separator
}

TEST(Commands, AFailingCommandIsReportedAndDoesNotEscape)
{
    FakeCautionAlert alerts;
    QObject owner;
    bool reached = false;
    // With an item name, the new action becomes that menu item, as the ASSERT on the next line
    // shows.
    QAction* paste = Commands::create(QStringLiteral("EditPaste"), &owner, nullptr, [&reached] {
        reached = true;
        throw std::runtime_error("disk gone");
    });
    ASSERT_EQ(MenuBar1::instance()->item(QStringLiteral("EditPaste")), paste);
    // The exception stays inside trigger(), and the alert is built from the item's caption and the
    // exception's text.
    EXPECT_NO_THROW(paste->trigger());
    EXPECT_TRUE(reached);
    ASSERT_EQ(alerts.shown.size(), 1);
    EXPECT_EQ(alerts.shown[0].message, QStringLiteral("「ペースト」を実行できませんでした。"));
    EXPECT_EQ(alerts.shown[0].explanation, QStringLiteral("disk gone"));

    // A command that works says nothing.
    QAction* quiet = Commands::create(QString(), &owner, nullptr, [] {});
    // An action made with an empty name is not tied to a menu item, and when it succeeds it shows
    // no alert.
    quiet->trigger();
    EXPECT_EQ(alerts.shown.size(), 1);
    // The trailing "..." is dropped and the caption is wrapped in 「」: "プリント..." gives
    // 「プリント」を実行できませんでした。
    EXPECT_EQ(Commands::failureMessage(QStringLiteral("プリント...")),
              QStringLiteral("「プリント」を実行できませんでした。"));
}

// The menus are widgets: they must be gone before the application object is,
// also when its event loop never ran (as in this test program). The check
// needs the end of a process, so the test runs one case of this program.
TEST(MenuBar1, MenusAreReleasedWhileTheApplicationStillExists)
{
    // When this variable is set, the run is the child, and the test only watches the File menu
    // being destroyed.
    static const char* const kChild = "KOVARA_MENUBAR_EXIT_CHILD";
    if (qEnvironmentVariableIsSet(kChild)) {
        // The lambda runs at the moment the menu is destroyed and prints whether the application
        // object is still there.
        QObject::connect(MenuBar1::instance()->menu(QStringLiteral("File")), &QObject::destroyed, [] {
            std::printf(QCoreApplication::instance() ? "released with the application\n"
                                                     : "released after the application\n");
            std::fflush(stdout);
        });
        // The child then lets the process end normally, so the destruction happens in the
        // program's own teardown.
        return;
    }
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kChild), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    // The filter makes the child run only this test, and the variable sends it into the branch
    // above.
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=MenuBar1.MenusAreReleasedWhileTheApplicationStillExists")});
    // Two minutes are allowed for the child to start, run and end.
    ASSERT_TRUE(child.waitForFinished(120000));
    const QString out = QString::fromLocal8Bit(child.readAllStandardOutput());
    EXPECT_TRUE(out.contains(QStringLiteral("released with the application"))) << out.toStdString();
    // On failure, the child's standard error is printed to help find the cause.
    EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardError().toStdString();
}

} // namespace
