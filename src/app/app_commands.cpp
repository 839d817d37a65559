#include "app/app.h"

bool App::_ApplicationAbout_Action() { return true; }
bool App::_EditPref_Action() { return true; }
bool App::_HelpHelpbook_Action() { return true; }
bool App::_HelpHome_Action() { return true; }
bool App::_HelpReadme_Action() { return true; }
bool App::_WinWindow1_Action() { return true; }
void App::ShowPrefDlg() {}
void App::GenAboutPanel() {}
void App::ConnectHP() {}
void App::InitMenu() {}
