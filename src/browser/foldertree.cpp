/*
 * Implements the folder tree widget on top of QTreeWidget. Each row gets a fresh id from a counter
 * when it is made, kept in a data role of the name column. Look-ups and the selection report go by
 * that id, because rows are deleted freely. Each path that removes rows (clear, removeRow,
 * collapse) calls noteSelection afterwards, so selectedRowChanged fires once whenever the selected
 * row changes, including to none. Collapsing deletes the row's children, and the view's expand
 * signal is passed on as rowExpanding for the controller to fill the row.
 */
#include "browser/foldertree.h"

#include "browser/folderrow.h"
#include "browser/foldertreedelegate.h"

#include <QHeaderView>
#include <QTreeWidgetItemIterator>
#include <memory>

namespace {
// The role under which a row's id sits beside its name text; rowId reads it back.
constexpr int kIdRole = Qt::UserRole + 1;
}

FolderTree::FolderTree(QWidget* parent)
    : QTreeWidget(parent), delegate_(new FolderTreeDelegate(this))
{
    setColumnCount(FolderRow::columnCount);
    // Hides every column from colPath to the last, so only the name column is on screen.
    for (int c = FolderRow::colPath; c < FolderRow::columnCount; ++c)
        setColumnHidden(c, true);
    setHeaderHidden(true);
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(FolderRow::colName, QHeaderView::Stretch);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setIconSize(QSize(16, 16));
    setUniformRowHeights(true);
    setItemDelegate(delegate_);
    setAutoFillBackground(true);

    // The view's itemExpanded is forwarded unchanged as rowExpanding, so whoever listens fills the
    // row's children during the expansion itself.
    connect(this, &QTreeWidget::itemExpanded, this, &FolderTree::rowExpanding);
    connect(this, &QTreeWidget::itemCollapsed, this, &FolderTree::onCollapsed);
    connect(this, &QTreeWidget::itemSelectionChanged, this, &FolderTree::noteSelection);
}

FolderTree::~FolderTree()
{
    // Rows vanish while the widget goes; nobody is to hear of it.
    blockSignals(true);
}

QTreeWidgetItem* FolderTree::newRow(const QString& text, bool expandable)
{
    auto row = std::make_unique<QTreeWidgetItem>();
    row->setText(FolderRow::colName, text);
    // Ids start at 1 and only grow, so no two rows made by this widget share one, and 0 is left
    // free to mean no row.
    row->setData(FolderRow::colName, kIdRole, nextId_++);
    // Set by hand because a row not yet filled has no children: without ShowIndicator an
    // expandable row would show no arrow to open it.
    row->setChildIndicatorPolicy(expandable ? QTreeWidgetItem::ShowIndicator
                                            : QTreeWidgetItem::DontShowIndicator);
    return row.release();   // the caller hands it to the tree, which owns it
}

void FolderTree::removeAllRows()
{
    clear();
    // clear() drops the selection along with the rows; noteSelection compares ids and emits
    // selectedRowChanged(null) only if a row had been selected.
    noteSelection();
}

QTreeWidgetItem* FolderTree::addRootRow(const QString& text)
{
    QTreeWidgetItem* row = newRow(text, true);
    addTopLevelItem(row);
    return row;
}

QTreeWidgetItem* FolderTree::rootRow() const
{
    return topLevelItemCount() > 0 ? topLevelItem(0) : nullptr;
}

QTreeWidgetItem* FolderTree::insertRow(QTreeWidgetItem* parent, int index, const QString& text,
                                       bool expandable)
{
    QTreeWidgetItem* row = newRow(text, expandable);
    if (!parent) {
        // The index is clamped, so a negative index puts the row first and any index past the end
        // appends it.
        insertTopLevelItem(std::clamp(index, 0, topLevelItemCount()), row);
        return row;
    }
    parent->insertChild(std::clamp(index, 0, parent->childCount()), row);
    return row;
}

void FolderTree::appendRows(QTreeWidgetItem* parent, const QList<QTreeWidgetItem*>& rows)
{
    if (parent)
        parent->addChildren(rows);
    else
        addTopLevelItems(rows);
}

void FolderTree::dropSelectionWithin(const QTreeWidgetItem* row)
{
    // Qt would move the selection to a neighbour of a removed row; here the
    // selection goes with the row, as the grid then empties.
    for (const QTreeWidgetItem* s = selectedRow(); s; s = s->parent()) {
        if (s == row) {
            setCurrentItem(nullptr);
            clearSelection();
            noteSelection();
            return;
        }
    }
}

void FolderTree::removeRow(QTreeWidgetItem* row)
{
    if (!row)
        return;
    // Done before the row is taken out: once detached, walking up from the selected row would no
    // longer reach it.
    dropSelectionWithin(row);
    QTreeWidgetItem* parent = row->parent();
    // takeChild or takeTopLevelItem detaches the row; the unique_ptr then deletes it together with
    // its children.
    std::unique_ptr<QTreeWidgetItem> gone(parent ? parent->takeChild(parent->indexOfChild(row))
                                                 : takeTopLevelItem(indexOfTopLevelItem(row)));
    gone.reset();
    noteSelection();
}

QString FolderTree::cell(const QTreeWidgetItem* row, int column)
{
    return row ? row->text(column) : QString();
}

void FolderTree::setCell(QTreeWidgetItem* row, int column, const QString& text)
{
    if (row)
        row->setText(column, text);
}

void FolderTree::setRowPicture(QTreeWidgetItem* row, const QPixmap& picture)
{
    if (row)
        row->setIcon(FolderRow::colName, QIcon(picture));
}

quint64 FolderTree::rowId(const QTreeWidgetItem* row)
{
    // A null row gives 0, the same value selectedId_ holds when nothing is selected.
    return row ? row->data(FolderRow::colName, kIdRole).toULongLong() : 0;
}

void FolderTree::setRowExpanded(QTreeWidgetItem* row, bool expanded)
{
    if (!row || row->isExpanded() == expanded)
        return;
    if (expanded)
        expandItem(row);
    else
        collapseItem(row);
}

void FolderTree::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                             const QList<int>& roles)
{
    QTreeWidget::dataChanged(topLeft, bottomRight, roles);
    // The view repaints only the cells that changed, and the hidden columns
    // have none on screen; but the name is drawn in the colour of the mark
    // column, which the picture test writes whenever its answer comes.
    if (bottomRight.column() <= FolderRow::colName)
        return;
    for (int r = topLeft.row(); r <= bottomRight.row(); ++r)
        update(topLeft.sibling(r, FolderRow::colName));
}

void FolderTree::onCollapsed(QTreeWidgetItem* row)
{
    // Rows beneath a collapsed row are not kept: the next expansion lists
    // the folder again with fresh tests.
    for (int i = 0; i < row->childCount(); ++i)
        dropSelectionWithin(row->child(i));
    // After any selection inside them is dropped, takeChildren detaches all children and each is
    // deleted at the end of its loop pass.
    const QList<QTreeWidgetItem*> children = row->takeChildren();
    for (QTreeWidgetItem* child : children)
        std::unique_ptr<QTreeWidgetItem> gone(child);
    // Reports the dropped selection before rowCollapsed, whose listeners find the children already
    // gone.
    noteSelection();
    emit rowCollapsed(row);
}

QTreeWidgetItem* FolderTree::selectedRow() const
{
    const QList<QTreeWidgetItem*> rows = selectedItems();
    // Under SingleSelection at most one row is selected, so the first is the only one.
    return rows.isEmpty() ? nullptr : rows.first();
}

void FolderTree::selectRow(QTreeWidgetItem* row)
{
    if (!row) {
        clearSelection();
        noteSelection();
        return;
    }
    setCurrentItem(row);
    row->setSelected(true);
    scrollToItem(row);
    noteSelection();
}

void FolderTree::noteSelection()
{
    // Ids, not pointers: a deleted row's address may be reused by a new one.
    QTreeWidgetItem* row = selectedRow();
    const quint64 id = rowId(row);
    // Equal ids mean the same row, or none on both sides, so the repeated calls from removeRow,
    // onCollapsed and dropSelectionWithin emit at most once per change.
    if (id == selectedId_)
        return;
    selectedId_ = id;
    emit selectedRowChanged(row);
}

QList<QTreeWidgetItem*> FolderTree::allRows() const
{
    QList<QTreeWidgetItem*> rows;
    // QTreeWidgetItemIterator takes a non-const tree; the const_cast is used only to walk the rows
    // in display order.
    for (QTreeWidgetItemIterator it(const_cast<FolderTree*>(this)); *it; ++it)
        rows.append(*it);
    return rows;
}

QTreeWidgetItem* FolderTree::findById(quint64 id) const
{
    // Walks every existing row; children of collapsed rows have been deleted, so only opened
    // branches are searched.
    for (QTreeWidgetItemIterator it(const_cast<FolderTree*>(this)); *it; ++it) {
        if (rowId(*it) == id)
            return *it;
    }
    return nullptr;
}

QTreeWidgetItem* FolderTree::findChildByPath(const QTreeWidgetItem* parent, const QString& path) const
{
    if (!parent)
        return nullptr;
    for (int i = 0; i < parent->childCount(); ++i) {
        // Exact comparison of the hidden path column, case included, over direct children only.
        if (parent->child(i)->text(FolderRow::colPath) == path)
            return parent->child(i);
    }
    return nullptr;
}

void FolderTree::setColours(const QColor& markColour, const QColor& background)
{
    // The delegate draws picture-folder names in this colour; the background goes to both Base and
    // Window, and the viewport is repainted so the change shows at once.
    delegate_->setMarkColour(markColour);
    QPalette pal = palette();
    pal.setColor(QPalette::Base, background);
    pal.setColor(QPalette::Window, background);
    setPalette(pal);
    viewport()->update();
}
