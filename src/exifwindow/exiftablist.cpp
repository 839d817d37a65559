/*
 * A read-only, two-column QTableWidget that keeps a copy of its rows beside the items. Copying
 * reads those rows through ExifTabs::copyLine, not the cell texts. setRows rebuilds every item,
 * while CopyString2 and SelectAllList2 work on whole rows through the selection model.
 */
#include "exifwindow/exiftablist.h"

#include <QHeaderView>
#include <QItemSelectionModel>

namespace {

// Selectable and enabled but not editable; bold changes only a copy of the base font, so other
// cells keep the list's font.
QTableWidgetItem* cell(const QString& text, Qt::Alignment align, bool bold, const QFont& base)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    item->setTextAlignment(align | Qt::AlignVCenter);
    if (bold) {
        QFont f = base;
        f.setBold(true);
        item->setFont(f);
    }
    return item;
}

} // namespace

ExifTabList::ExifTabList(QWidget* parent)
    : QTableWidget(0, 2, parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // The labels keep their full width; the values take the rest.
    horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Fixed row height of one text line plus 6 pixels, taken from the list's font at construction.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    setShowGrid(false);
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setTabKeyNavigation(false);
}

void ExifTabList::setRows(const ExifTabs::Rows& rows)
{
    rows_ = rows;
    // rows_ is replaced before the cells are rebuilt, so both describe the same rows once the loop
    // ends.
    clearContents();
    setRowCount(int(rows.size()));
    for (int r = 0; r < rowCount(); ++r) {
        const ExifTabs::Row& row = rows_[r];
        setItem(r, 0, cell(row.label, Qt::AlignRight, false, font()));
        setItem(r, 1, cell(row.value, Qt::AlignLeft, row.bold, font()));
    }
}

QString ExifTabList::CopyString2() const
{
    QString text;
    const QItemSelectionModel* sel = selectionModel();
    // Bounded by both counts, so a table row without a stored Row is skipped.
    for (int r = 0; r < rowCount() && r < rows_.size(); ++r) {
        if (sel->isRowSelected(r, QModelIndex()))
            text += ExifTabs::copyLine(rows_[r]);
    }
    return text;
}

void ExifTabList::SelectAllList2()
{
    if (rowCount() == 0)
        return;
    // One range from the top-left to the bottom-right cell, added with Select so the existing
    // selection stays; the early return above keeps rowCount() - 1 from being -1.
    const QItemSelection all(model()->index(0, 0), model()->index(rowCount() - 1, columnCount() - 1));
    selectionModel()->select(all, QItemSelectionModel::Select | QItemSelectionModel::Rows);
}
