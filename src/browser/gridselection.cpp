/*
 * Implements the grid's selection rules on the items' selected flags and a SelectionState.
 * Presses, select-all and unselect change the flags, while GetPrintStat and contextMenuEntries
 * read them to choose the contextual menu's entries. The selection state is a count code (0 none,
 * 1 one, 2 more), which contextMenuEntries takes as selFlg. ItemNoGet only returns that code to
 * its caller, whereas SelectAll and ItemUnselect set sel.flg themselves.
 */
#include "browser/gridselection.h"

#include "browser/gridlayout.h"

namespace GridSelection {

namespace {

// Maps the number of selected items to 0, 1 or 2 (three selected gives 2); onlyIndex ends at the
// last selected index, which is the sole one when the result is 1.
int countState(const ItemList& items, int* onlyIndex)
{
    int n = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].selected) {
            ++n;
            if (onlyIndex)
                *onlyIndex = static_cast<int>(i);
        }
    }
    return n == 0 ? 0 : (n == 1 ? 1 : 2);
}

} // namespace

int ItemNoGet(ItemList& items, SelectionState& sel, int px, int py, bool shift)
{
    bool hit = false;
    for (size_t i = 0; i < items.size(); ++i) {
        ItemRecord& r = items[i];
        if (!shift)
            r.selected = false;
        // Only the first cell holding the point counts as hit, but without Shift the loop runs on
        // so every other item is cleared.
        if (!hit && GridLayout::inCell(r, px, py)) {
            hit = true;
            sel.cidx = static_cast<int>(i);
            r.selected = true;
        }
    }
    int only = 0;
    const int state = countState(items, &only);
    // A miss with Shift keeps a lone remaining selection as the current item; any other miss sets
    // cidx to 0.
    if (!hit)
        sel.cidx = (shift && state == 1) ? only : 0;
    return state;
}

bool ItemClickInside(const ItemList& items, int px, int py)
{
    for (const ItemRecord& r : items) {
        if (r.selected && GridLayout::inCell(r, px, py))
            return true;
    }
    return false;
}

void SelectAll(ItemList& items, SelectionState& sel)
{
    for (ItemRecord& r : items)
        r.selected = true;
    sel.flg = 2;
}

void ItemUnselect(ItemList& items, SelectionState& sel)
{
    for (ItemRecord& r : items)
        r.selected = false;
    sel.cidx = 0;
    sel.flg = 0;
}

int GetPrintStat(const ItemList& items, const std::function<bool(const QString&)>& isListed)
{
    int selected = 0;
    int listed = 0;
    for (const ItemRecord& r : items) {
        if (!r.selected)
            continue;
        ++selected;
        // With no isListed nothing counts as listed, so any selection yields 0.
        if (isListed && isListed(r.path))
            ++listed;
    }
    if (selected == 0)
        return -1;
    if (listed == 0)
        return 0;
    return listed == selected ? 1 : 2;
}

std::vector<ContextEntry> contextMenuEntries(int selFlg, int printStat)
{
    if (selFlg <= 0)
        return {};
    using E = ContextEntry;
    std::vector<E> c{E::RotateLeft, E::RotateRight, E::Separator};
    if (selFlg == 1)
        c.push_back(E::ExifInfo);
    c.push_back(E::Separator);
    // printStat 2 (some listed) offers both entries; -1 offers neither, leaving the rotations and
    // two separators.
    if (printStat == 0 || printStat == 2)
        c.push_back(E::AddToPrintList);
    if (printStat == 1 || printStat == 2)
        c.push_back(E::RemoveFromPrintList);
    return c;
}

QString contextCaption(ContextEntry entry)
{
    switch (entry) {
    case ContextEntry::RotateLeft: return QStringLiteral("左に回転");
    case ContextEntry::RotateRight: return QStringLiteral("右に回転");
    case ContextEntry::ExifInfo: return QStringLiteral("Exif情報");
    case ContextEntry::AddToPrintList: return QStringLiteral("印刷リストに追加");
    case ContextEntry::RemoveFromPrintList: return QStringLiteral("印刷リストから削除");
    case ContextEntry::Separator: break;
    }
    return QStringLiteral("-");
}

QStringList contextMenuCaptions(int selFlg, int printStat)
{
    QStringList c;
    for (const ContextEntry e : contextMenuEntries(selFlg, printStat))
        c << contextCaption(e);
    return c;
}

int RotateImageCnt(int rot, int delta)
{
    // Example: rot 3 plus 1 gives 4, wrapped to 0; rot 0 minus 1 gives -1, wrapped to 3.
    const int r = rot + delta;
    if (r > 3)
        return 0;
    if (r < 0)
        return 3;
    return r;
}

} // namespace GridSelection
