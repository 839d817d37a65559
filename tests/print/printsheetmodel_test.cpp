/*
 * Checks PrintSheetModel, an editable copy of the print list. Static helpers map popup rows to
 * area names and back, choose a picture's first turn code and step a turn code. MakeList copies a
 * PrintSetting's entries into rows, and selecting, choosing an area, turning and removing change
 * only those rows. commit then writes the remaining rows back into pPitem, marks them selected and
 * sets pPflg, or empties the list and clears the flag when no row is left.
 */
#include "print/printsheetmodel.h"

#include "print/printsetting.h"
#include "support/globalsguard.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(PrintSheetModel, PopupRowsAndNames)
{
    // Portrait popup rows 0 to 7 sit one below their psgAreaName rows 1 to 8, row 8 takes the
    // separator's place, and landscape rows 9 to 16 keep the table's numbers; rows out of range
    // name 不明.
    const std::pair<int, const char*> names[] = {
        {0, "縦 - A4"}, {7, "縦 - L"}, {8, "不明"}, {9, "横 - A4"}, {16, "横 - L"},
        {-1, "不明"}, {17, "不明"},
    };
    for (const auto& [row, name] : names)
        EXPECT_EQ(PrintSheetModel::GetAreaName(row), QString::fromUtf8(name)) << row;

    // Unknown or empty names fall back to row 0.
    const std::pair<const char*, int> rows[] = {
        {"縦 - A4", 0}, {"縦 - L", 7}, {"横 - A4", 9}, {"横 - L", 16}, {"横 - 六切", 14},
        {"不明", 0}, {"", 0}, {"A4", 0},
    };
    for (const auto& [name, row] : rows)
        EXPECT_EQ(PrintSheetModel::GetAreaIndex(QString::fromUtf8(name)), row) << name;
    // Letter case is ignored.
    EXPECT_EQ(PrintSheetModel::GetAreaIndex(QStringLiteral("横 - a4")), 9);

    // Each of the 17 entries except the empty separator at row 8 maps back to its own row.
    const QStringList popup = PrintSheetModel::popupNames();
    ASSERT_EQ(popup.size(), 17);
    EXPECT_TRUE(popup[8].isEmpty());
    for (int row = 0; row < 17; ++row) {
        if (row != 8) {
            EXPECT_EQ(PrintSheetModel::GetAreaIndex(popup[row]), row);
        }
    }
}

TEST(PrintSheetModel, FirstTurnDecision)
{
    struct Case {
        qint64 autoRotate;
        int popupRow;
        int aspect;
        int rotate;
        const char* code;
    };
    // With automatic turning off the code is 0. With it on, portrait rows (and row -1) with aspect
    // 0, and landscape rows with aspect 1, keep a rotate of 1 or 3 and turn anything else to 3;
    // the other pairings give 0.
    const Case cases[] = {
        {0, 0, 0, 1, "0"},
        {1, 0, 0, 1, "1"}, {1, 0, 0, 3, "3"}, {1, 0, 0, 0, "3"}, {1, 0, 0, 2, "3"},
        {1, -1, 0, 0, "3"}, {1, 7, 1, 1, "0"},
        {1, 9, 0, 1, "0"}, {1, 16, 1, 1, "1"}, {1, 16, 1, 3, "3"}, {1, 9, 1, 0, "3"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PrintSheetModel::SetRotation(c.autoRotate, c.popupRow, c.aspect, c.rotate),
                  QString::fromLatin1(c.code))
            << c.autoRotate << " " << c.popupRow << " " << c.aspect << " " << c.rotate;
    }
}

TEST(PrintSheetModel, TurnCodeSteps)
{
    // Steps wrap modulo 4; empty or non-numeric text counts as 0, and "2.7" reads as 2.
    const std::tuple<const char*, int, const char*> steps[] = {
        {"3", 1, "0"}, {"0", -1, "3"}, {"1", 1, "2"}, {"", 1, "1"}, {"2", -1, "1"}, {"x", -1, "3"},
        {"2.7", 1, "3"},
    };
    for (const auto& [code, step, result] : steps)
        EXPECT_EQ(PrintSheetModel::RotateImageCnt(QString::fromLatin1(code), step),
                  QString::fromLatin1(result)) << code << " " << step;
}

// A print list of pictures that exist, one per path.
class SheetModelTest : public testing::Test {
protected:
    // Index 32 is the automatic-turning switch that FirstCodesOnOpening sets, and each test starts
    // with it off.
    void SetUp() override { setting.pPref[32] = 0; }
    void add(const QString& name, const QString& area, int rotate = 0, int aspect = 0,
             bool selected = false)
    {
        PrintItem e;
        e.fname = name;
        e.path = dir.filePath(name);
        QFile f(e.path);
        // An empty file is created so the entry counts as existing;
        // VanishedFileIsShownAndNotConfirmed deletes one afterwards.
        f.open(QIODevice::WriteOnly);
        e.areaName = area;
        e.rotate = rotate;
        e.aspect = aspect;
        e.selected = selected;
        setting.pPitem.push_back(e);
    }
    QStringList codes() const
    {
        QStringList out;
        for (const PrintSheetRow& r : model.rows())
            out << r.code;
        return out;
    }

    GlobalsGuard guard;   // the print preferences are the application's
    QTemporaryDir dir;
    PrintSetting setting;
    PrintSheetModel model;
};

TEST_F(SheetModelTest, OpeningListsEntriesAndFollowsRowZero)
{
    add("a.jpg", QStringLiteral("横 - 六切"));
    add("b.jpg", QStringLiteral("横 - L"));
    add("c.jpg", QStringLiteral("縦 - 2L"));
    // MakeList selects row 0 and shows its area: 横 - 六切 is popup row 14 at 720 x 575 points.
    model.MakeList(setting);
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.rows()[1].fname, "b.jpg");
    EXPECT_EQ(model.rows()[1].areaName, QStringLiteral("横 - L"));
    EXPECT_EQ(model.selectedRow(), 0);
    EXPECT_EQ(model.popupRow(), 14);
    EXPECT_EQ(model.areaSize(), QSize(720, 575));

    // Selecting a row shows its own area without writing anything.
    model.selectRow(1);
    EXPECT_EQ(model.popupRow(), 16);
    EXPECT_EQ(model.areaSize(), QSize(360, 252));
    // Row 0's area is unchanged by the selection.
    EXPECT_EQ(model.rows()[0].areaName, QStringLiteral("横 - 六切"));
}

// Automatic turning decides new entries by their own area; confirmed
// entries keep their turn; without it each row starts with its own turn.
TEST_F(SheetModelTest, FirstCodesOnOpening)
{
    add("a.jpg", QStringLiteral("縦 - A4"), 1);
    add("b.jpg", QStringLiteral("縦 - A4"), 0);
    add("c.jpg", QStringLiteral("横 - L"), 0);
    add("d.jpg", QStringLiteral("横 - L"), 1, 0);
    add("e.jpg", QStringLiteral("縦 - A4"), 2, 0, true);   // confirmed earlier
    setting.pPref[32] = 1;
    model.MakeList(setting);
    // With automatic turning on, a and b follow the first-turn rule for portrait areas, c and d
    // are landscape with aspect 0 and get 0, and the selected e keeps its 2. With it off, each row
    // shows its own rotate.
    EXPECT_EQ(codes(), (QStringList{"1", "3", "0", "0", "2"}));

    setting.pPref[32] = 0;
    model.MakeList(setting);
    EXPECT_EQ(codes(), (QStringList{"1", "0", "0", "1", "2"}));
}

TEST_F(SheetModelTest, ConfirmWritesEveryRowIntoItsOwnEntry)
{
    for (const char* n : {"a.jpg", "b.jpg", "c.jpg", "d.jpg"})
        add(QString::fromLatin1(n), QStringLiteral("縦 - A4"));
    QSignalSpy states(&setting, &PrintSetting::commandStatesChanged);
    model.MakeList(setting);
    model.removeRow(1);            // b
    model.selectRow(1);            // c moved up
    model.removeRow(1);            // c
    // Removing the selected row leaves no selection.
    EXPECT_EQ(model.selectedRow(), -1);
    EXPECT_EQ(setting.pPitem.size(), 4u);   // nothing before "設定"

    model.selectRow(1);            // d
    model.chooseArea(16);
    // The turn goes from d's 0 to +1, +1 and -1, ending at 1.
    model.turnSelected(+1);
    model.turnSelected(+1);
    model.turnSelected(-1);
    model.chooseArea(8);           // the separator is no area
    EXPECT_EQ(model.rows()[1].areaName, QStringLiteral("横 - L"));

    // commit returns true while rows remain, drops the removed b and c and marks the survivors
    // selected.
    EXPECT_TRUE(model.commit(setting));
    ASSERT_EQ(setting.pPitem.size(), 2u);
    EXPECT_EQ(setting.pPitem[0].fname, "a.jpg");
    EXPECT_TRUE(setting.pPitem[0].selected);
    EXPECT_EQ(setting.pPitem[0].areaName, QStringLiteral("縦 - A4"));
    EXPECT_EQ(setting.pPitem[1].fname, "d.jpg");
    EXPECT_TRUE(setting.pPitem[1].selected);
    EXPECT_EQ(setting.pPitem[1].areaName, QStringLiteral("横 - L"));
    EXPECT_EQ(setting.pPitem[1].rotate, 1);
    EXPECT_TRUE(setting.pPflg);
    EXPECT_GE(states.count(), 1);
}

TEST_F(SheetModelTest, ApplyToAllAfterDeletions)
{
    for (const char* n : {"a.jpg", "b.jpg", "c.jpg"})
        add(QString::fromLatin1(n), QStringLiteral("縦 - A4"));
    model.MakeList(setting);
    model.removeRow(0);
    model.selectRow(-1);
    // 13 is 横 - 葉書, whose 420 x 283 becomes only the current area; applyAreaToAll then gives it to
    // every remaining row.
    model.chooseArea(13);          // no row selected: only the current area
    EXPECT_EQ(model.rows()[0].areaName, QStringLiteral("縦 - A4"));
    EXPECT_EQ(model.areaSize(), QSize(420, 283));
    model.applyAreaToAll();
    for (const PrintSheetRow& r : model.rows())
        EXPECT_EQ(r.areaName, QStringLiteral("横 - 葉書"));
}

TEST_F(SheetModelTest, RemovingEveryRowThenConfirmingEmptiesTheList)
{
    add("a.jpg", QStringLiteral("縦 - A4"));
    add("b.jpg", QStringLiteral("縦 - A4"));
    setting.pPflg = true;
    model.MakeList(setting);
    // removeAll records both paths as removed, and commit on no rows returns false, empties pPitem
    // and clears pPflg.
    model.removeAll();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.removedPaths().size(), 2);
    EXPECT_FALSE(model.commit(setting));
    EXPECT_TRUE(setting.pPitem.empty());
    EXPECT_FALSE(setting.pPflg);
}

TEST_F(SheetModelTest, VanishedFileIsShownAndNotConfirmed)
{
    add("a.jpg", QStringLiteral("縦 - A4"));
    add("b.jpg", QStringLiteral("縦 - A4"));
    // Deleted before MakeList, so row 1 is marked vanished, and commit keeps its entry but leaves
    // it unselected.
    QFile::remove(dir.filePath("b.jpg"));
    model.MakeList(setting);
    EXPECT_FALSE(model.rows()[0].vanished);
    EXPECT_TRUE(model.rows()[1].vanished);
    EXPECT_TRUE(model.commit(setting));
    EXPECT_TRUE(setting.pPitem[0].selected);
    EXPECT_FALSE(setting.pPitem[1].selected);
}

} // namespace
