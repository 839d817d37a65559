#pragma once
// A preferences window built as a run builds it, over stores the test owns.

#include "app/globals.h"
#include "prefs/prefdlg.h"
#include "prefs/preftransfer.h"

#include <array>
#include <memory>

struct PrefStoresFixture {
    std::array<qint64, PrefTransfer::kGlobalSize> global{};
    std::array<qint64, PrefTransfer::kPrintSize> print{};
    PrefTransfer::Stores stores() { return {global, print}; }
};

// Builds the window for a run with the given stores and expert mode.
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
