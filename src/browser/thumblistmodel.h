#pragma once
// The open folder's pictures as the browser shows them: the item records,
// the selection and the one rule for which items a command acts on. The
// grid is only a view of this model; the loader fills it, and the print
// list, the Exif window, the clipboard copy and the export read it.
//
// While a job runs on the worker the model is locked: it refuses every
// change of the selection or of the pictures, so that what the job copied
// and what the window shows cannot drift apart.

#include "browser/thumbpicturecache.h"
#include "core/itemrecord.h"

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QStringList>

#include <unordered_set>
#include <vector>

class ThumbListModel : public QObject {
    Q_OBJECT
public:
    explicit ThumbListModel(QObject* parent = nullptr);

    const ItemList& items() const { return items_; }
    int count() const { return static_cast<int>(items_.size()); }
    // The record at index, or nullptr when there is none.
    const ItemRecord* item(int index) const;
    // The picture shown for the item at index; null when there is none.
    // Everything that needs an item's picture asks here: items keep their
    // thumbnails compressed, and what is asked for is decoded once into a
    // bounded cache, so a folder of any size holds few decoded pictures.
    QImage picture(int index) const;
    const ThumbPictureCache& pictureCache() const { return cache_; }

    // Selection: 0 nothing, 1 one item, 2 several (or select all); the
    // current item is meaningful while the state is above 0.
    SelectionState selection() const { return sel_; }
    int currentIndex() const { return sel_.cidx; }
    int selectionState() const { return sel_.flg; }
    // The current item's path when exactly one item is selected, else empty.
    QString currentPath() const;
    QStringList selectedPaths() const;
    // The items a command acts on: the current item when one is selected,
    // every selected item when several are, none otherwise.
    std::vector<int> targets() const;

    // A new list: nothing selected, scrolled to the top.
    void setItems(ItemList items);
    void clear();

    // A press at a content point: without shift only the hit item stays
    // selected, with shift it is added. Refused while locked.
    void pressAt(QPoint content, bool shift);
    // Whether the content point lies in a selected item's cell.
    bool insideSelection(QPoint content) const;
    void selectAll();
    void unselect();
    // A quarter turn of the targets' pictures.
    void rotate(bool left);

    // Places every cell for a view width; returns the content height. The
    // painter marks shortened labels in the records, hence the mutable list.
    int layout(int width);
    ItemList& cells() { return items_; }

    void setLocked(bool locked) { locked_ = locked; }
    bool locked() const { return locked_; }

signals:
    // The list was replaced (a load, or emptied).
    void itemsReset();
    // Pictures changed size (quarter turns): the view lays out again.
    void itemsChanged();
    void selectionChanged(int state);
    void currentPathChanged(const QString& path);
    void selectedPathsChanged(const QStringList& paths);

private:
    // Emits what changed since the snapshot was taken.
    struct Snapshot {
        int flg;
        QString current;
        QStringList selected;
    };
    Snapshot snapshot() const;
    void announce(const Snapshot& before, bool always);

    ItemList items_;
    // Keyed by index: emptied whenever the list is replaced.
    mutable ThumbPictureCache cache_;
    // Thumbnails that could not be decoded, so that painting does not try again.
    mutable std::unordered_set<int> undecodable_;
    SelectionState sel_;
    bool locked_ = false;
};
