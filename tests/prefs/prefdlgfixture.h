#pragma once
// Preferences for one test, restored afterwards, and a preferences window
// built as a run builds it over them.

#include "core/globals.h"
#include "core/preferences.h"
#include "prefs/prefdlg.h"
#include "prefs/preftransfer.h"
#include "support/globalsguard.h"

#include <QApplication>
#include <QFont>

#include <memory>

// The default UI font of the application, which the layout is made for.
inline void useApplicationFont()
{
    QFont f = QApplication::font();
    f.setPixelSize(12);
    QApplication::setFont(f);
}

struct PrefStoresFixture {
    GlobalsGuard guard;
    PrintPrefs print;
    PrefStoresFixture()
    {
        useApplicationFont();
        gPref.fill(0);
    }
    PrefTransfer::Stores stores() { return {gPref, print}; }
};

// Builds the window for a run with the current stores and expert mode.
inline std::unique_ptr<PrefDlg> openPrefDlg(PrefStoresFixture& f, bool expert, qint64 page)
{
    PrefDlg::setResizeDuration(0);
    auto dlg = std::make_unique<PrefDlg>();
    dlg->pExpert = expert;
    dlg->InitPopup(dlg->PopupMenu1());
    dlg->setControls(PrefTransfer::load(f.stores(), expert));
    dlg->InitApp(page, false);
    return dlg;
}
