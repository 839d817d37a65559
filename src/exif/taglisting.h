#pragma once
// The tag-by-tag listings of the main-image directory and the Exif
// sub-directory: which key each row reads and how its value is shown. The
// "Tag=value" text blocks and the detail tabs of the Exif window list the
// same tags in the same order, so they share these tables and this one
// reading of a row.

#include "exif/exifdict.h"

#include <QString>
#include <QStringView>

#include <optional>
#include <span>

namespace TagListing {

enum class Shown {
    Value,      // the stored value as text
    Fraction,   // name+"A" "/" name+"B", as stored
    Marked,     // "**" when present; the value is not read
    Never,      // the reader never stores this key
    Iso,        // "**" for several values, else the one value
    SubjectArea,       // X,Y[,W,H | ,D] in one row
    SubjectLocation,   // X,Y in one row
};

// The name is the key, or for a fraction the stem of its two keys.
struct Row {
    QStringView name;
    Shown shown;
};

// The thirty main-image tags.
std::span<const Row> mainImageRows();
// The fifty-six Exif sub-directory tags.
std::span<const Row> exifRows();

// The row's value text, nothing when its keys are absent.
std::optional<QString> rowValue(const ExifDict& dict, const Row& row);

} // namespace TagListing
