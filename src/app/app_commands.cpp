#include "app/app.h"

#include "app/appcommands.h"
#include "app/appwindows.h"
#include "app/menubar.h"

#include <QAction>
#include <QApplication>

bool App::_ApplicationAbout_Action()
{
    GenAboutPanel();
    return false;
}

bool App::_EditPref_Action()
{
    ShowPrefDlg();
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

void App::ShowPrefDlg()
{
    if (prefDialog_)
        prefDialog_();
}

void App::InitMenu()
{
    MenuBar1* bar = MenuBar1::instance();
    bar->addHandler(QStringLiteral("ApplicationAbout"), this, [this] { return _ApplicationAbout_Action(); });
    bar->addHandler(QStringLiteral("EditPref"), this, [this] { return _EditPref_Action(); });
    bar->addHandler(QStringLiteral("HelpHelpbook"), this, [this] { return _HelpHelpbook_Action(); });
    bar->addHandler(QStringLiteral("HelpHome"), this, [this] { return _HelpHome_Action(); });
    bar->addHandler(QStringLiteral("HelpReadme"), this, [this] { return _HelpReadme_Action(); });
    bar->addHandler(QStringLiteral("WinWindow1"), this, [this] { return _WinWindow1_Action(); });
    // About and preferences apply whatever window is in front.
    bar->ApplicationAbout()->setEnabled(true);
    bar->EditPref()->setEnabled(true);
    // Nothing in the program can redo: the item is shown greyed rather than
    // enabled and dead.
    if (QAction* redo = bar->item(QStringLiteral("EditRedo")))
        redo->setEnabled(false);
    // Quitting closes the main window, whose close handling stores the
    // preferences; the application ends with its last window.
    bar->addHandler(QStringLiteral("FileQuit"), this, [] {
        QApplication::closeAllWindows();
        return true;
    });
}
