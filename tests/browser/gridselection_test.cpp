/*
 * Checks GridSelection's pure rules over ItemRecord cells and a SelectionState. ItemNoGet handles
 * a press with or without shift, setting the records' selected flags and the state's cidx.
 * ItemClickInside tests a point against selected cells, and SelectAll and ItemUnselect set every
 * flag. GetPrintStat compares the selection with a print list, contextMenuCaptions builds the menu
 * from the selection and print states, and RotateImageCnt wraps quarter turns.
 */
#include "browser/gridselection.h"

#include <gtest/gtest.h>

namespace {

// Three 160 x 120 cells in a row at x = 5, 170, 335.
ItemList row()
{
    ItemList items(3);
    for (size_t i = 0; i < items.size(); ++i) {
        items[i].x = 5 + static_cast<int>(i) * 165;
        items[i].y = 5;
        items[i].w = 160;
        items[i].h = 120;
        // Distinct paths let GetPrintStat tell the records apart.
        items[i].path = QStringLiteral("/p/%1.jpg").arg(i);
    }
    return items;
}

std::vector<bool> selected(const ItemList& items)
{
    std::vector<bool> s;
    for (const ItemRecord& r : items)
        s.push_back(r.selected);
    return s;
}

TEST(GridSelectionPress, PlainPressSelectsOnlyTheHitItem)
{
    ItemList items = row();
    SelectionState sel;
    items[0].selected = items[2].selected = true;
    // In every case here ItemNoGet returns the number of selected items after the press, while
    // cidx takes the hit index: here one item is selected, at index 1.
    EXPECT_EQ(GridSelection::ItemNoGet(items, sel, 180, 10, false), 1);
    EXPECT_EQ(sel.cidx, 1);
    EXPECT_EQ(selected(items), (std::vector<bool>{false, true, false}));
}

TEST(GridSelectionPress, PressOutsideClearsWithoutShift)
{
    ItemList items = row();
    SelectionState sel{2, 1};
    items[2].selected = true;
    // y 130 lies in the label row, so nothing is hit. Without shift every flag clears, the count
    // is 0 and cidx falls back to 0.
    EXPECT_EQ(GridSelection::ItemNoGet(items, sel, 100, 130, false), 0);   // on the label
    EXPECT_EQ(sel.cidx, 0);
    EXPECT_EQ(selected(items), (std::vector<bool>{false, false, false}));

    ItemList empty;
    // An empty list also gives 0.
    EXPECT_EQ(GridSelection::ItemNoGet(empty, sel, 1, 1, false), 0);
}

TEST(GridSelectionPress, ShiftAddsAndNeverRemoves)
{
    ItemList items = row();
    SelectionState sel;
    GridSelection::ItemNoGet(items, sel, 10, 10, false);
    // Shift adds cell 2 to cell 0, making two selected. A shift press on an already selected cell
    // leaves the flags alone but moves cidx to it.
    EXPECT_EQ(GridSelection::ItemNoGet(items, sel, 340, 10, true), 2);
    EXPECT_EQ(sel.cidx, 2);
    EXPECT_EQ(GridSelection::ItemNoGet(items, sel, 10, 10, true), 2);   // already selected
    EXPECT_EQ(sel.cidx, 0);
    EXPECT_EQ(selected(items), (std::vector<bool>{true, false, true}));
}

TEST(GridSelectionPress, ShiftOnEmptySpaceKeepsTheOneSelectedItemCurrent)
{
    ItemList items = row();
    SelectionState sel;
    GridSelection::ItemNoGet(items, sel, 180, 10, false);
    // A shift press that hits nothing keeps the selection and cidx, so the count stays 1.
    EXPECT_EQ(GridSelection::ItemNoGet(items, sel, 180, 300, true), 1);
    EXPECT_EQ(sel.cidx, 1);
    EXPECT_EQ(GridSelection::ItemNoGet(items, sel, 180, 10, true), 1);   // pressing it again
    EXPECT_EQ(sel.cidx, 1);
}

TEST(GridSelectionPress, ContextTestFindsOnlySelectedCells)
{
    ItemList items = row();
    items[1].selected = true;
    // (330, 125) is the bottom-right corner of the selected cell 1, so edges count. Cell 0 at (10,
    // 10) is not selected.
    EXPECT_TRUE(GridSelection::ItemClickInside(items, 330, 125));
    EXPECT_FALSE(GridSelection::ItemClickInside(items, 10, 10));
}

TEST(GridSelectionCommands, SelectAllIsAlwaysSeveralAndUnselectClears)
{
    ItemList items = row();
    items.resize(1);
    SelectionState sel{0, 0};
    // SelectAll sets flg to 2 whatever the number of items, even for an empty list.
    GridSelection::SelectAll(items, sel);
    EXPECT_EQ(sel.flg, 2);
    EXPECT_TRUE(items[0].selected);

    ItemList none;
    GridSelection::SelectAll(none, sel);
    EXPECT_EQ(sel.flg, 2);

    sel.cidx = 0;
    // ItemUnselect clears every flag and resets both flg and cidx to 0.
    GridSelection::ItemUnselect(items, sel);
    EXPECT_EQ(sel.flg, 0);
    EXPECT_EQ(sel.cidx, 0);
    EXPECT_FALSE(items[0].selected);
}

TEST(GridSelectionPrintStat, NoneSomeAll)
{
    ItemList items = row();
    // Builds a print-list test that accepts only the paths of the given indexes.
    const auto listedOnly = [](std::initializer_list<int> idx) {
        QStringList paths;
        for (int i : idx)
            paths << QStringLiteral("/p/%1.jpg").arg(i);
        return [paths](const QString& p) { return paths.contains(p); };
    };
    // With nothing selected the result is -1. With all three selected it is 0 when none is listed,
    // 2 when some are and 1 when all are.
    EXPECT_EQ(GridSelection::GetPrintStat(items, listedOnly({0, 1, 2})), -1);
    for (ItemRecord& r : items)
        r.selected = true;
    EXPECT_EQ(GridSelection::GetPrintStat(items, listedOnly({})), 0);
    EXPECT_EQ(GridSelection::GetPrintStat(items, listedOnly({1})), 2);
    EXPECT_EQ(GridSelection::GetPrintStat(items, listedOnly({0, 1, 2})), 1);
    // Paths are compared exactly: another case is another file.
    EXPECT_EQ(GridSelection::GetPrintStat(items, [](const QString& p) { return p == QStringLiteral("/P/0.jpg"); }), 0);
}

TEST(GridContextMenu, CaptionsByStateAndPrintList)
{
    const QString sep = QStringLiteral("-");
    const QString l = QStringLiteral("左に回転"), r = QStringLiteral("右に回転");
    const QString exif = QStringLiteral("Exif情報");
    const QString add = QStringLiteral("印刷リストに追加"), del = QStringLiteral("印刷リストから削除");
    // A first argument of 0 gives no menu. With 1, an Exif entry sits between the separators; with
    // 2, only the two separators remain. Print state 0 offers adding, 1 offers removing, 2 offers
    // both and -1 offers neither.
    EXPECT_TRUE(GridSelection::contextMenuCaptions(0, 0).isEmpty());
    EXPECT_EQ(GridSelection::contextMenuCaptions(1, 0), (QStringList{l, r, sep, exif, sep, add}));
    EXPECT_EQ(GridSelection::contextMenuCaptions(1, 1), (QStringList{l, r, sep, exif, sep, del}));
    EXPECT_EQ(GridSelection::contextMenuCaptions(2, 2), (QStringList{l, r, sep, sep, add, del}));
    EXPECT_EQ(GridSelection::contextMenuCaptions(2, 1), (QStringList{l, r, sep, sep, del}));
    EXPECT_EQ(GridSelection::contextMenuCaptions(2, -1), (QStringList{l, r, sep, sep}));
}

TEST(GridQuarterTurns, CountWrapsIntoZeroToThree)
{
    // Left from 0 wraps to 3 and right from 3 wraps to 0, so four right turns return to the start.
    EXPECT_EQ(GridSelection::RotateImageCnt(0, -1), 3);
    EXPECT_EQ(GridSelection::RotateImageCnt(0, 1), 1);
    EXPECT_EQ(GridSelection::RotateImageCnt(3, 1), 0);
    EXPECT_EQ(GridSelection::RotateImageCnt(3, -1), 2);
    int rot = 0;
    for (int i = 0; i < 4; ++i)
        rot = GridSelection::RotateImageCnt(rot, 1);
    EXPECT_EQ(rot, 0);
}

} // namespace
