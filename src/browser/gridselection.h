#pragma once
// Selection rules of the thumbnail grid, the print-list state of the
// selection and the captions of the grid's contextual menu. Pure functions.

#include "core/itemrecord.h"

#include <QStringList>

#include <functional>
#include <vector>

namespace GridSelection {

// A press at the content point: without Shift only the hit item stays
// selected; with Shift the hit item is added. Returns the new state 0/1/2
// and sets sel.cidx.
int ItemNoGet(ItemList& items, SelectionState& sel, int px, int py, bool shift);

// True when the point lies in the cell of a selected item.
bool ItemClickInside(const ItemList& items, int px, int py);

// Every item selected, state 2 whatever the number of items.
void SelectAll(ItemList& items, SelectionState& sel);

// Nothing selected, state 0, current item 0.
void ItemUnselect(ItemList& items, SelectionState& sel);

// -1 nothing selected, 0 none of the selected items listed, 1 all listed,
// 2 some listed.
int GetPrintStat(const ItemList& items, const std::function<bool(const QString&)>& isListed);

// The entries of the contextual menu for a selection state and print-list
// state; empty when nothing is selected.
enum class ContextEntry { RotateLeft, RotateRight, ExifInfo, AddToPrintList, RemoveFromPrintList, Separator };
std::vector<ContextEntry> contextMenuEntries(int selFlg, int printStat);
// The entry's caption in the contextual menu; "-" for a separator.
QString contextCaption(ContextEntry entry);
// The captions of contextMenuEntries.
QStringList contextMenuCaptions(int selFlg, int printStat);

// Net quarter turns after one more turn by delta, wrapped into 0..3.
int RotateImageCnt(int rot, int delta);

} // namespace GridSelection
