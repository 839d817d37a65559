#include "mainwindow/prefscontroller.h"

#include "app/app.h"
#include "app/commandbinding.h"

#include <QAction>

PrefsController::PrefsController(QWidget& window, QObject* parent)
    : QObject(parent), window_(window)
{
    preferences_ = Commands::create(QStringLiteral("EditPref"), this, &window_, [this] { ShowPrefDlg(); });
    // Applies whatever window is in front.
    preferences_->setEnabled(true);
}

void PrefsController::ShowPrefDlg()
{
    emit prefsDialogRequested();
    if (App* app = App::instance())
        app->ShowPrefDlg();
}
