#pragma once
// One run of the preferences dialog: a new window filled from the stores,
// run modally, written back on "保存" (after which the main window applies
// the settings at once), and the page shown remembered either way.

#include "prefs/preftransfer.h"

#include <functional>

class PrefDlg;
class QWidget;

namespace PrefDlgRun {

struct Target {
    PrefTransfer::Stores stores;
    // Applies saved settings; the flag says whether the volume mode changed.
    std::function<void(bool volumeModeChanged)> applied;
    QWidget* parent = nullptr;
};

void ShowPrefDlg(const Target& target);

// Whether Alt is held as the dialog opens; tests set their own answer.
void setAltHeldProbe(std::function<bool()> probe);
// Runs the window modally; tests drive it instead. Empty restores exec().
void setModalRunner(std::function<void(PrefDlg&)> runner);

} // namespace PrefDlgRun
