#pragma once
// The picture an item shows, made from its record: the JPEG thumbnail
// decoded and turned by its orientation, or the picture it holds, then
// turned by the user's quarter turns. Pure and safe on any thread; the
// grid's model keeps what it made in a bounded cache (ThumbListModel::
// picture), and jobs and dialogs that hold copies of records call this.

#include "core/itemrecord.h"

namespace ItemPicture {

// Null when the item has no picture or its thumbnail cannot be decoded.
QImage render(const ItemRecord& item);

} // namespace ItemPicture
