#pragma once
// One page list of the Exif window: two columns without header, the label
// right-aligned, a written value bold. Rows are selectable, several at once,
// and never editable.

#include "exif/exiftabs.h"

#include <QTableWidget>

class ExifTabList : public QTableWidget {
    Q_OBJECT
public:
    explicit ExifTabList(QWidget* parent = nullptr);

    // Replaces the rows.
    void setRows(const ExifTabs::Rows& rows);
    const ExifTabs::Rows& rows() const { return rows_; }

    // The copy lines of the selected rows, in row order.
    QString CopyString2() const;
    // Selects every row; no selection is cleared.
    void SelectAllList2();

private:
    ExifTabs::Rows rows_;
};
