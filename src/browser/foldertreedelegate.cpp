/*
 * Colours each tree row's name from the text in its mark column: rows marked as picture folders
 * get the mark colour, all others black.
 */
#include "browser/foldertreedelegate.h"

#include "browser/folderrow.h"

QColor FolderTreeDelegate::nameColour(const QString& mark) const
{
    return mark == FolderRow::markPictures ? mark_ : QColor(Qt::black);
}

void FolderTreeDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const QString mark = index.siblingAtColumn(FolderRow::colMark).data().toString();
    const QColor c = nameColour(mark);
    // Text and HighlightedText get the same colour, so a selected row keeps its name colour.
    option->palette.setColor(QPalette::Text, c);
    option->palette.setColor(QPalette::HighlightedText, c);
}
