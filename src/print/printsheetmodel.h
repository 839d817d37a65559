#pragma once
// What the print settings sheet shows and what its two closing buttons leave
// in the print list. The sheet's widgets only mirror this model: the rows of
// its list (file name, print area, quarter-turn code), the area pop-up's row,
// the selected row and the edits made while the sheet is open. Nothing
// reaches the print list before "設定"; "キャンセル" leaves it as it was.

#include <QSize>
#include <QString>
#include <QStringList>

#include <vector>

class PrintSetting;

struct PrintSheetRow {
    QString fname;
    QString path;
    QString areaName;   // one of the sixteen area names
    QString code;       // quarter turns to the right, "0".."3"
    bool vanished = false;   // the file was gone when the sheet opened
};

class PrintSheetModel {
public:
    // The area pop-up: portrait names in rows 0..7, a separator in row 8,
    // landscape names in rows 9..16.
    static constexpr int kSeparatorRow = 8;
    static constexpr int kPopupRows = 17;
    static QStringList popupNames();   // the 17 rows, the separator's empty
    // "不明" for the separator and any row outside the pop-up.
    static QString GetAreaName(int row);
    // Row of an area name, letter case ignored; 0 for a name not listed.
    static int GetAreaIndex(const QString& name);

    // The first quarter-turn code of a new entry: with automatic turning on,
    // a picture whose long side lies across the area's long side gets a
    // quarter turn (its own when it already carries one, else to the left).
    static QString SetRotation(qint64 autoRotate, int popupRow, int aspect, int rotate);
    // The code after one step right (+1) or left (-1), wrapping 3 <-> 0; a
    // code that is no number counts as 0.
    static QString RotateImageCnt(const QString& code, int step);

    // Rows from the print list. Entries confirmed earlier keep their code;
    // new entries get SetRotation by their own area, or their own turn when
    // automatic turning is off. The pop-up and the selection follow row 0.
    void MakeList(const PrintSetting& setting);

    const std::vector<PrintSheetRow>& rows() const { return rows_; }
    int rowCount() const { return static_cast<int>(rows_.size()); }
    int selectedRow() const { return selected_; }
    int popupRow() const { return popupRow_; }
    // pAreaW x pAreaH: the pop-up's area in points.
    QSize areaSize() const { return area_; }

    // Selects a row (-1 none). A selected row shows its own area in the
    // pop-up; nothing is written into the row.
    void selectRow(int row);
    // The user's choice in the pop-up: the current area, and the selected
    // row's area when there is one. The separator and rows outside the
    // pop-up are ignored.
    void chooseArea(int popupRow);
    // "全てに適用": every row gets the pop-up's area.
    void applyAreaToAll();
    // "左回転" (-1) and "右回転" (+1) on the selected row's code.
    void turnSelected(int step);
    // "削除" and "全削除": the rows go now, their entries on "設定".
    void removeRow(int row);
    void removeAll();
    // Paths of the rows deleted so far, in the order of deletion.
    const QStringList& removedPaths() const { return removed_; }

    // "設定": deletes the removed entries from the print list, then writes
    // every row's area and code into its own entry and confirms it (an entry
    // whose file has gone stays unconfirmed, so it is not printed). Returns
    // true when rows remained (printing is then enabled).
    bool commit(PrintSetting& setting) const;

private:
    std::vector<PrintSheetRow> rows_;
    QStringList removed_;
    int selected_ = -1;
    int popupRow_ = -1;
    QSize area_;
};
