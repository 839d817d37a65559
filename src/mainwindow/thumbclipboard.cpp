/*
 * Copies the current item's rendered picture to the system clipboard, but only when the selection
 * holds one item and that item has an Exif thumbnail.
 */
#include "mainwindow/thumbclipboard.h"

#include "browser/itempicture.h"

#include <QClipboard>
#include <QGuiApplication>

namespace ThumbClipboard {

std::optional<QImage> pictureToCopy(const ItemList& items, const SelectionState& selection)
{
    // Only flg 1 with an index inside items passes; any other selection copies nothing.
    if (selection.flg != 1 || selection.cidx < 0
        || selection.cidx >= static_cast<int>(items.size()))
        return std::nullopt;
    const ItemRecord& item = items[static_cast<size_t>(selection.cidx)];
    // Items without ifd1 have no Exif thumbnail to render.
    if (!item.ifd1)
        return std::nullopt;
    const QImage picture = ItemPicture::render(item);
    if (picture.isNull())
        return std::nullopt;
    return picture;
}

bool GenClipboard(const ItemList& items, const SelectionState& selection)
{
    const std::optional<QImage> picture = pictureToCopy(items, selection);
    QClipboard* clipboard = QGuiApplication::clipboard();
    // A missing clipboard also counts as nothing copied.
    if (!picture || !clipboard)
        return false;
    clipboard->setImage(*picture);
    return true;
}

} // namespace ThumbClipboard
