#include "mainwindow/prefscontroller.h"

#include "app/commandbinding.h"
#include "core/globals.h"
#include "core/preferences.h"
#include "mainwindow/printcontroller.h"
#include "print/printsetting.h"
#include "prefs/prefdlgrun.h"

#include <QAction>

PrefsController::PrefsController(QWidget& window, PrintController& print, QObject* parent)
    : QObject(parent), window_(window), print_(print)
{
    preferences_ = Commands::create(QStringLiteral("EditPref"), this, &window_, [this] { ShowPrefDlg(); });
    // Applies whatever window is in front.
    preferences_->setEnabled(true);
}

void PrefsController::ShowPrefDlg()
{
    // Printing's preferences are a view of gPref; the print object's are
    // used when it exists so that printing sees a save at once.
    PrintPrefs own;
    PrintSetting* const printSetting = print_.printSetting();
    PrintPrefs& print = printSetting ? printSetting->pPref : own;
    PrefDlgRun::Target target{{gPref, print},
                              [](bool) { Preferences::instance().commit(); },
                              &window_};
    PrefDlgRun::ShowPrefDlg(target);
}
