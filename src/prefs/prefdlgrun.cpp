/*
 * Runs one modal session of the preferences dialog. It first decides expert mode from the Alt key
 * or the stored keep-expert value, then fills the dialog from the stores and runs it. The run goes
 * through a test hook when one is set, otherwise through exec(). On a confirmed close it saves
 * and, if the save succeeded, notifies the caller. The current page is written back in every case.
 */
#include "prefs/prefdlgrun.h"

#include "core/globals.h"
#include "prefs/prefdlg.h"

#include <QGuiApplication>

namespace PrefDlgRun {

namespace {

// Function-local statics hold the hooks; an empty function means "use the default".
std::function<bool()>& altProbe()
{
    static std::function<bool()> probe;
    return probe;
}

std::function<void(PrefDlg&)>& modalRunner()
{
    static std::function<void(PrefDlg&)> runner;
    return runner;
}

bool altHeld()
{
    // A set probe replaces the real keyboard query entirely.
    if (altProbe())
        return altProbe()();
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::AltModifier);
}

} // namespace

void setAltHeldProbe(std::function<bool()> probe)
{
    altProbe() = std::move(probe);
}

void setModalRunner(std::function<void(PrefDlg&)> runner)
{
    modalRunner() = std::move(runner);
}

void ShowPrefDlg(const Target& target)
{
    // Stores holds references, so this copy aliases the caller's arrays. Both save() and the page
    // write at the end change them.
    PrefTransfer::Stores stores = target.stores;
    PrefDlg dlg(target.parent);
    // The key is read once, as the dialog opens; the stored mode counts
    // only when it is exactly 1.
    dlg.pExpert = altHeld() || stores.global[prefKeepExpert] == 1;
    dlg.InitPopup(dlg.PopupMenu1());
    dlg.setControls(PrefTransfer::load(stores, dlg.pExpert));
    dlg.InitApp(stores.global[prefLastPage], false);

    if (modalRunner())
        modalRunner()(dlg);
    else
        dlg.exec();

    // save() may still refuse a field. In that case r.saved is false, nothing is stored and
    // applied is not called.
    if (dlg.pReturn) {
        const PrefTransfer::SaveResult r = PrefTransfer::save(dlg.controlsNow(), stores, dlg.pExpert);
        if (r.saved && target.applied)
            target.applied(r.volumeModeChanged);
    }
    // Runs after cancel and after a refused save as well.
    stores.global[prefLastPage] = dlg.currentPage();
}

} // namespace PrefDlgRun
