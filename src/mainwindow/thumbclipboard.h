#pragma once
// The Copy command of the main window: the current thumbnail as a picture,
// when exactly one item is selected and its picture came from the Exif data.

#include "core/itemrecord.h"

#include <QImage>
#include <optional>

namespace ThumbClipboard {

// The picture to copy, or nothing when the selection does not allow it.
std::optional<QImage> pictureToCopy(const ItemList& items, const SelectionState& selection);

// Puts the picture on the system clipboard; false when nothing was copied.
bool GenClipboard(const ItemList& items, const SelectionState& selection);

} // namespace ThumbClipboard
