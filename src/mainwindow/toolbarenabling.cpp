/*
 * Turns the grid's selection and the print list's state into (tag, enabled) pairs for the toolbar.
 * Tags that are left out of the result are not decided here.
 */
#include "mainwindow/toolbarenabling.h"

namespace ToolbarEnabling {

std::vector<std::pair<int, bool>> decide(const Input& in)
{
    std::vector<std::pair<int, bool>> out;
    switch (in.selection) {
    case 0:
        out.insert(out.end(), {{602, false}, {603, false}, {604, false}});
        break;
    case 1:
        out.insert(out.end(), {{602, true}, {603, true}, {604, true}});
        break;
    case 2:
        // Several items are selected: both rotations stay on, and Exif (604) goes off.
        out.insert(out.end(), {{602, true}, {603, true}, {604, false}});
        break;
    default:
        break;
    }

    if (!in.hasPrintSetting) {
        out.insert(out.end(), {{607, false}, {608, false}});
    } else {
        out.emplace_back(607, in.printListCount > 0);
        out.emplace_back(608, in.printConfirmed);
    }

    // Example: printStat 2 enables both add (605) and remove (606), while -1 disables both.
    out.emplace_back(605, in.printStat == 0 || in.printStat == 2);
    out.emplace_back(606, in.printStat == 1 || in.printStat == 2);
    return out;
}

} // namespace ToolbarEnabling
