#pragma once
// Paints the names of tree rows: rows that hold pictures in their own
// colour, every other row in black, selected or not.

#include <QColor>
#include <QStyledItemDelegate>

class FolderTreeDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void setMarkColour(const QColor& c) { mark_ = c; }
    QColor markColour() const { return mark_; }

    // The colour a row's name is drawn in, from its mark column text.
    QColor nameColour(const QString& mark) const;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    QColor mark_{0, 0, 255};
};
