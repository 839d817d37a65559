/*
 * Holds the item records, the selection state and a byte-bounded cache of decoded pictures, all
 * addressed by item index. Each change of the selection first takes a snapshot of state, current
 * path and selected paths, then compares it afterwards and emits only the signals whose values
 * differ. pressAt, selectAll and rotate return at once while locked; setItems, clear and unselect
 * still run. A picture is rendered at most once per list: the result goes to the cache, or into
 * the undecodable set when it comes back null.
 */
#include "browser/thumblistmodel.h"

#include "browser/gridlayout.h"
#include "browser/gridselection.h"
#include "browser/itempicture.h"

ThumbListModel::ThumbListModel(QObject* parent) : QObject(parent) {}

const ItemRecord* ThumbListModel::item(int index) const
{
    // Out-of-range indices give nullptr: with 3 items, index 3 or -1 finds nothing.
    return index >= 0 && index < count() ? &items_[static_cast<size_t>(index)] : nullptr;
}

QImage ThumbListModel::picture(int index) const
{
    const ItemRecord* r = item(index);
    if (!r)
        return {};
    // A picture held decoded and not turned costs nothing to hand out.
    if (r->jpeg.isEmpty() && r->rot == 0)
        return r->pict;
    QImage picture = cache_.find(index);
    // A cache miss is rendered again unless the index already failed, so a broken thumbnail is
    // tried only once per list.
    if (picture.isNull() && !undecodable_.contains(index)) {
        picture = ItemPicture::render(*r);
        if (picture.isNull())
            undecodable_.insert(index);
        // A null picture is not kept by the cache, so this only clears the key; the undecodable
        // set is what stops retries.
        cache_.insert(index, picture);
    }
    return picture;
}

QString ThumbListModel::currentPath() const
{
    // In state 2 the current index may still be set, but the path stays empty.
    const ItemRecord* r = sel_.flg == 1 ? item(sel_.cidx) : nullptr;
    return r ? r->path : QString();
}

QStringList ThumbListModel::selectedPaths() const
{
    QStringList paths;
    for (const ItemRecord& r : items_) {
        if (r.selected)
            paths << r.path;
    }
    return paths;
}

std::vector<int> ThumbListModel::targets() const
{
    std::vector<int> out;
    // State 0, or any other value, yields no targets.
    if (sel_.flg == 1) {
        if (item(sel_.cidx))
            out.push_back(sel_.cidx);
    } else if (sel_.flg == 2) {
        for (int i = 0; i < count(); ++i) {
            if (items_[static_cast<size_t>(i)].selected)
                out.push_back(i);
        }
    }
    return out;
}

ThumbListModel::Snapshot ThumbListModel::snapshot() const
{
    return {sel_.flg, currentPath(), selectedPaths()};
}

void ThumbListModel::announce(const Snapshot& before, bool always)
{
    const Snapshot now = snapshot();
    // With always set, a press on the item that is already the only selection still emits
    // selectionChanged, while the path signals stay silent because nothing differs.
    if (always || now.flg != before.flg || now.selected != before.selected)
        emit selectionChanged(now.flg);
    if (now.current != before.current)
        emit currentPathChanged(now.current);
    if (now.selected != before.selected)
        emit selectedPathsChanged(now.selected);
}

void ThumbListModel::setItems(ItemList items)
{
    // Taken before the list is replaced, so the old selection is compared with the cleared one.
    const Snapshot before = snapshot();
    // Entries are keyed by index, so a kept entry for index 0 would paint the previous folder's
    // first picture.
    cache_.clear();
    undecodable_.clear();
    items_ = std::move(items);
    // Selection flags are cleared whatever the incoming records carried.
    for (ItemRecord& r : items_)
        r.selected = false;
    sel_ = {};
    // Views receive the new list before any selection signal.
    emit itemsReset();
    announce(before, false);
}

void ThumbListModel::clear()
{
    setItems({});
}

void ThumbListModel::pressAt(QPoint content, bool shift)
{
    if (locked_)
        return;
    const Snapshot before = snapshot();
    // The value GridSelection returns becomes the stored selection state.
    sel_.flg = GridSelection::ItemNoGet(items_, sel_, content.x(), content.y(), shift);
    // Every press reports, even one that left the selection as it was.
    announce(before, true);
}

bool ThumbListModel::insideSelection(QPoint content) const
{
    return GridSelection::ItemClickInside(items_, content.x(), content.y());
}

void ThumbListModel::selectAll()
{
    if (locked_)
        return;
    const Snapshot before = snapshot();
    GridSelection::SelectAll(items_, sel_);
    announce(before, true);
}

// Not refused while locked, unlike pressAt and selectAll.
void ThumbListModel::unselect()
{
    const Snapshot before = snapshot();
    GridSelection::ItemUnselect(items_, sel_);
    announce(before, true);
}

void ThumbListModel::rotate(bool left)
{
    if (locked_)
        return;
    const std::vector<int> which = targets();
    if (which.empty())
        return;
    for (const int i : which) {
        ItemRecord& r = items_[static_cast<size_t>(i)];
        // Items without a picture keep their turn count and size.
        if (!r.hasPicture())
            continue;
        r.rot = GridSelection::RotateImageCnt(r.rot, left ? -1 : 1);
        // A 160×120 cell becomes 120×160; itemsChanged lets the view lay out again.
        std::swap(r.w, r.h);
        // The cached picture has the old orientation, so the next picture() renders afresh.
        cache_.remove(i);
    }
    emit itemsChanged();
}

int ThumbListModel::layout(int width)
{
    // Writes positions into the records and returns the content height.
    return GridLayout::layoutAll(items_, width);
}
