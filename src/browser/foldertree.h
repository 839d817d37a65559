#pragma once
// The folder tree widget: a QTreeWidget holding rows in the four-column row
// format (only the name shows), filled on demand as rows are expanded, and
// dropping a row's children when it is collapsed so a later expansion reads
// the folder afresh. Every change of the selected row is reported, also
// when the program removes the selected row or rebuilds the tree, which Qt
// itself does not report.

#include <QTreeWidget>

class FolderTreeDelegate;

class FolderTree : public QTreeWidget {
    Q_OBJECT
public:
    explicit FolderTree(QWidget* parent = nullptr);
    ~FolderTree() override;

    // Row building.
    void removeAllRows();
    QTreeWidgetItem* addRootRow(const QString& text);
    QTreeWidgetItem* rootRow() const;
    // A row under parent at index (appended when index is past the end).
    QTreeWidgetItem* insertRow(QTreeWidgetItem* parent, int index, const QString& text,
                               bool expandable);
    void removeRow(QTreeWidgetItem* row);
    // A listing's rows are made apart from the view (makeRow, the caller
    // owning them) and appended in one step: a folder of many thousand
    // subfolders would otherwise lay the view out again for every row.
    QTreeWidgetItem* makeRow(const QString& text, bool expandable) { return newRow(text, expandable); }
    void appendRows(QTreeWidgetItem* parent, const QList<QTreeWidgetItem*>& rows);

    static QString cell(const QTreeWidgetItem* row, int column);
    static void setCell(QTreeWidgetItem* row, int column, const QString& text);
    static void setRowPicture(QTreeWidgetItem* row, const QPixmap& picture);
    static quint64 rowId(const QTreeWidgetItem* row);

    // Expanding runs rowExpanding at once, so the children exist on return.
    void setRowExpanded(QTreeWidgetItem* row, bool expanded);

    QTreeWidgetItem* selectedRow() const;
    void selectRow(QTreeWidgetItem* row);

    // Look-ups over every row that exists, in display order.
    QList<QTreeWidgetItem*> allRows() const;
    QTreeWidgetItem* findById(quint64 id) const;
    QTreeWidgetItem* findChildByPath(const QTreeWidgetItem* parent, const QString& path) const;

    // Colours of picture-folder names and of the background.
    void setColours(const QColor& markColour, const QColor& background);
    const FolderTreeDelegate& delegate() const { return *delegate_; }

signals:
    // A row is being expanded and needs its children.
    void rowExpanding(QTreeWidgetItem* row);
    // A row was collapsed; its children are gone already.
    void rowCollapsed(QTreeWidgetItem* row);
    // The selected row changed; row is null when none is selected.
    void selectedRowChanged(QTreeWidgetItem* row);

protected:
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles = QList<int>()) override;

private:
    void onCollapsed(QTreeWidgetItem* row);
    void noteSelection();
    void dropSelectionWithin(const QTreeWidgetItem* row);
    QTreeWidgetItem* newRow(const QString& text, bool expandable);

    FolderTreeDelegate* delegate_;   // owned by this widget
    quint64 nextId_ = 1;
    quint64 selectedId_ = 0;
};
