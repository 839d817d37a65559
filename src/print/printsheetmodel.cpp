/*
 * Keeps the print settings sheet's own copy of the print list and writes it back on confirmation.
 * MakeList fills the rows from PrintSetting and resets the selection, pop-up row and area; the
 * edit methods then change only the rows, the list of removed paths and that state; commit removes
 * the deleted entries and copies each remaining row's area and turn code into its entry. Pop-up
 * rows map onto the area-name table: rows 0..7 to entries 1..8, rows 9..16 to entries 9..16, and
 * entry 0 serves any other row.
 */
#include "print/printsheetmodel.h"

#include "print/printarea.h"
#include "print/printplacement.h"
#include "print/printsetting.h"

#include <QFileInfo>

namespace {

using PrintSettingGlobal::psgAreaName;

bool quarterTurn(int rotate)
{
    return rotate == 1 || rotate == 3;
}

// The integer part of the number written in a code; 0 for anything else.
int codeValue(const QString& code)
{
    bool ok = false;
    const double v = code.trimmed().toDouble(&ok);
    if (!ok || v > 1e6 || v < -1e6)
        return 0;
    return static_cast<int>(v);
}

} // namespace

QStringList PrintSheetModel::popupNames()
{
    QStringList names;
    for (int row = 0; row < kPopupRows; ++row)
        names << (row == kSeparatorRow ? QString() : GetAreaName(row));
    return names;
}

QString PrintSheetModel::GetAreaName(int row)
{
    // The table is initialised before it is read.
    PrintSettingGlobal::psgInit();
    if (row >= 0 && row < kSeparatorRow)
        return psgAreaName[static_cast<size_t>(row + 1)];
    if (row > kSeparatorRow && row < kPopupRows)
        return psgAreaName[static_cast<size_t>(row)];
    return psgAreaName[0];
}

int PrintSheetModel::GetAreaIndex(const QString& name)
{
    // The inverse of GetAreaName: table entry 1 gives row 0, entry 9 gives row 9, and an index
    // outside 1..kLastArea gives row 0.
    const int k = PrintSettingGlobal::areaIndex(name);
    if (k >= 1 && k < PrintSettingGlobal::kFirstLandscape)
        return k - 1;
    if (k >= PrintSettingGlobal::kFirstLandscape && k <= PrintSettingGlobal::kLastArea)
        return k;
    return 0;
}

QString PrintSheetModel::SetRotation(qint64 autoRotate, int popupRow, int aspect, int rotate)
{
    if (autoRotate == 0)
        return QStringLiteral("0");
    // aspect 0: wider than tall as the file holds it.
    const bool portraitArea = popupRow < kSeparatorRow;
    // Example: a portrait area (row 3) with aspect 0 turns, giving "3" for rotate 0 or 2 and "1"
    // for rotate 1; a landscape area turns only pictures with a nonzero aspect.
    const bool across = portraitArea ? aspect == 0 : aspect != 0;
    if (!across)
        return QStringLiteral("0");
    return quarterTurn(rotate) ? QString::number(rotate) : QStringLiteral("3");
}

QString PrintSheetModel::RotateImageCnt(const QString& code, int step)
{
    // Example: "3" + 1 gives "0", "0" - 1 gives "3", and "abc" + 1 gives "1"; any result above 3
    // becomes 0 and any below 0 becomes 3.
    int n = codeValue(code) + step;
    if (n > 3)
        n = 0;
    else if (n < 0)
        n = 3;
    return QString::number(n);
}

void PrintSheetModel::MakeList(const PrintSetting& setting)
{
    rows_.clear();
    removed_.clear();
    selected_ = -1;
    popupRow_ = -1;
    area_ = QSize();
    const qint64 autoRotate = setting.pPref[32];
    for (const PrintItem& e : setting.pPitem) {
        PrintSheetRow row;
        row.fname = e.fname;
        row.path = e.path;
        row.areaName = e.areaName;
        // A turn confirmed earlier is the user's: reopening keeps it.
        if (e.selected || autoRotate == 0)
            row.code = QString::number(e.rotate >= 0 && e.rotate <= 3 ? e.rotate : 0);
        else
            row.code = SetRotation(autoRotate, GetAreaIndex(e.areaName), e.aspect, e.rotate);
        // Checked once when the list is built; a file that goes later still shows as present.
        row.vanished = !QFileInfo(e.path).isFile();
        rows_.push_back(std::move(row));
    }
    if (!rows_.empty())
        selectRow(0);
}

void PrintSheetModel::selectRow(int row)
{
    if (row < 0 || row >= rowCount()) {
        selected_ = -1;
        return;
    }
    selected_ = row;
    popupRow_ = GetAreaIndex(rows_[static_cast<size_t>(row)].areaName);
    area_ = PrintPlacement::areaPoints(GetAreaName(popupRow_));
}

void PrintSheetModel::chooseArea(int popupRow)
{
    if (popupRow < 0 || popupRow >= kPopupRows || popupRow == kSeparatorRow)
        return;
    popupRow_ = popupRow;
    area_ = PrintPlacement::areaPoints(GetAreaName(popupRow));
    // The selected row takes the name GetAreaName gives for the row, not the name it had.
    if (selected_ >= 0)
        rows_[static_cast<size_t>(selected_)].areaName = GetAreaName(popupRow);
}

void PrintSheetModel::applyAreaToAll()
{
    // Before any row has been selected or any area chosen there is nothing to apply.
    if (popupRow_ < 0)
        return;
    const QString name = GetAreaName(popupRow_);
    for (PrintSheetRow& row : rows_)
        row.areaName = name;
}

void PrintSheetModel::turnSelected(int step)
{
    if (selected_ < 0)
        return;
    QString& code = rows_[static_cast<size_t>(selected_)].code;
    code = RotateImageCnt(code, step);
}

void PrintSheetModel::removeRow(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    // Only the row goes; the entry stays in the print list until commit.
    removed_ << rows_[static_cast<size_t>(row)].path;
    rows_.erase(rows_.begin() + row);
    // The selection does not move onto another row by itself.
    if (selected_ == row)
        selected_ = -1;
    else if (selected_ > row)
        --selected_;
}

void PrintSheetModel::removeAll()
{
    // Removing from the end keeps the remaining indices valid; the selection ends at -1.
    for (int row = rowCount() - 1; row >= 0; --row)
        removeRow(row);
}

bool PrintSheetModel::commit(PrintSetting& setting) const
{
    // RemovePrintItemSingle clears pPflg and signals when the list becomes empty, so a sheet
    // emptied here leaves printing disabled.
    for (const QString& path : removed_)
        setting.RemovePrintItemSingle(path);
    if (rows_.empty())
        return false;
    for (const PrintSheetRow& row : rows_) {
        const int i = setting.GetPrintItem(row.path);
        // A row whose entry is no longer in the list is skipped.
        if (i < 0)
            continue;
        PrintItem& e = setting.pPitem[static_cast<size_t>(i)];
        // A file that has gone would only feed an empty sheet.
        e.selected = QFileInfo(row.path).isFile();
        e.areaName = row.areaName;
        // A code that is no number is stored as a turn of 0.
        e.rotate = codeValue(row.code);
    }
    setting.pPflg = true;
    emit setting.commandStatesChanged();
    return true;
}
