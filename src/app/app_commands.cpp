#include "app/app.h"

#include "app/appwindows.h"
#include "app/menubar.h"

#include <QAction>
#include <QApplication>

bool App::_ApplicationAbout_Action() { return false; }
bool App::_EditPref_Action()
{
    ShowPrefDlg();
    return false;
}
bool App::_HelpHelpbook_Action() { return true; }
bool App::_HelpHome_Action() { return true; }
bool App::_HelpReadme_Action() { return true; }

bool App::_WinWindow1_Action()
{
    if (QWidget* w = appwindows::mainWindow()) {
        w->showNormal();
        w->raise();
        w->activateWindow();
    }
    // Choosing the item must not take its mark away.
    if (QAction* item = MenuBar1::instance()->WinWindow1())
        item->setChecked(true);
    return true;
}

// The preferences dialog is not part of this build yet: the command shows
// nothing and changes nothing.
void App::ShowPrefDlg() {}
void App::GenAboutPanel() {}
void App::ConnectHP() {}

void App::InitMenu()
{
    MenuBar1* bar = MenuBar1::instance();
    bar->addHandler(QStringLiteral("ApplicationAbout"), this, [this] { return _ApplicationAbout_Action(); });
    bar->addHandler(QStringLiteral("EditPref"), this, [this] { return _EditPref_Action(); });
    bar->addHandler(QStringLiteral("HelpHelpbook"), this, [this] { return _HelpHelpbook_Action(); });
    bar->addHandler(QStringLiteral("HelpHome"), this, [this] { return _HelpHome_Action(); });
    bar->addHandler(QStringLiteral("HelpReadme"), this, [this] { return _HelpReadme_Action(); });
    bar->addHandler(QStringLiteral("WinWindow1"), this, [this] { return _WinWindow1_Action(); });
    // Quitting closes the main window, whose close handling stores the
    // preferences; the application ends with its last window.
    bar->addHandler(QStringLiteral("FileQuit"), this, [] {
        QApplication::closeAllWindows();
        return true;
    });
}
