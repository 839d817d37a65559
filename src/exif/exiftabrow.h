#pragma once
// Building one page row: the label always, the value (cleaned for a cell)
// and its bold only when the row's keys were present.

#include "exif/exiftabs.h"

#include <optional>

namespace ExifTabs {

inline void addRow(Rows& rows, QStringView label, const std::optional<QString>& value)
{
    Row row{label.toString() + u' ', {}, false};
    if (value) {
        row.value = cellText(*value);
        row.bold = true;
    }
    rows.append(std::move(row));
}

} // namespace ExifTabs
