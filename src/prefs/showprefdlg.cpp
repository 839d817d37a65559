#include "prefs/showprefdlg.h"

namespace Prefs {

// The dialog itself is not part of this build yet: nothing is shown and
// nothing changes.
bool ShowPrefDlg(QWidget*)
{
    return false;
}

} // namespace Prefs
