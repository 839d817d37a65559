#pragma once
// Which toolbar commands apply, worked out from the grid's selection and the
// print list. Pure, so the rule is tested without a window.

#include <utility>
#include <vector>

namespace ToolbarEnabling {

struct Input {
    int selection = 0;          // 0 nothing, 1 one item, 2 several items
    bool hasPrintSetting = false;
    int printListCount = 0;     // entries in the print list
    bool printConfirmed = false;// the print settings were confirmed
    int printStat = -1;         // -1 nothing selected, 0 none listed, 1 all, 2 some
};

// (tag, enabled) for every item the rule decides; items it leaves alone
// (601, 609, 610, and 602..604 for an unknown selection value) are absent.
std::vector<std::pair<int, bool>> decide(const Input& in);

} // namespace ToolbarEnabling
