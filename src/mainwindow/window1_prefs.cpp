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
    PrintSetting* const printSetting = pPrintSetting();
    PrintPrefs& print = printSetting ? printSetting->pPref : own;
    // The window, like everything else that shows preferences, follows the
    // commit through Preferences::changed.
    PrefDlgRun::Target target{{gPref, print},
                              [](bool) { Preferences::instance().commit(); },
                              this};
    PrefDlgRun::ShowPrefDlg(target);
}
