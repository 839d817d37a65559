// The preferences dialog as the main window runs it.
#include "mainwindow/window1.h"

#include "core/globals.h"
#include "core/preferences.h"
#include "print/printsetting.h"
#include "prefs/prefdlgrun.h"

void Window1::ShowPrefDlg()
{
    // Printing's preferences are a view of gPref; the window's print object
    // is used when it exists so that printing sees a save at once.
    PrintPrefs own;
    PrintSetting* const setting = pPrintSetting();
    PrintPrefs& print = setting ? setting->pPref : own;
    PrefDlgRun::Target target{{gPref, print},
                              [this](bool volumeModeChanged) {
                                  ResetPrefs(volumeModeChanged);
                                  Preferences::instance().commit();
                              },
                              this};
    PrefDlgRun::ShowPrefDlg(target);
}
