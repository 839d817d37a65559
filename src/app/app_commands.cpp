#include "app/app.h"

#include "app/appcommands.h"
#include "app/appwindows.h"
#include "app/commandbinding.h"
#include "app/menubar.h"

#include <QAction>
#include <QApplication>

bool App::_ApplicationAbout_Action()
{
    GenAboutPanel();
    return false;
}

bool App::_HelpHelpbook_Action()
{
    AppCommands::openHelpBook();
    return true;
}

bool App::_HelpHome_Action()
{
    ConnectHP();
    return true;
}

bool App::_HelpReadme_Action()
{
    AppCommands::openReadme();
    return true;
}

bool App::_WinWindow1_Action()
{
    AppCommands::showMainWindow();
    return true;
}

void App::ConnectHP()
{
    AppCommands::connectHomePage(appwindows::mainWindow());
}

void App::GenAboutPanel()
{
    // Over the front window, or the main window when none is active.
    QWidget* parent = QApplication::activeWindow();
    AppCommands::showAboutPanel(parent ? parent : mainWindow());
}

void App::InitMenu()
{
    MenuBar1* bar = MenuBar1::instance();
    // The application's own commands: one action each, owned here and shown
    // by the menu bar.
    auto own = [this](const char* name, std::function<void()> command) {
        return Commands::create(QString::fromLatin1(name), this, nullptr, std::move(command));
    };
    own("ApplicationAbout", [this] { _ApplicationAbout_Action(); });
    own("HelpHelpbook", [this] { _HelpHelpbook_Action(); });
    own("HelpHome", [this] { _HelpHome_Action(); });
    own("HelpReadme", [this] { _HelpReadme_Action(); });
    own("WinWindow1", [this] { _WinWindow1_Action(); });
    // Quitting closes the main window, whose close handling stores the
    // preferences; the application ends with its last window.
    own("FileQuit", [] { QApplication::closeAllWindows(); });
    // About applies whatever window is in front.
    bar->ApplicationAbout()->setEnabled(true);
    // Nothing in the program can redo: the item is shown greyed rather than
    // enabled and dead.
    if (QAction* redo = bar->item(QStringLiteral("EditRedo")))
        redo->setEnabled(false);
}
