#pragma once
// Exif dictionaries written out as key/value lists, for tests of what the
// Exif texts and tabs make of given values.

#include "exif/exifdict.h"

#include <QString>
#include <QVariant>

#include <utility>
#include <vector>

namespace fixture::dict {

using Entries = std::vector<std::pair<const char*, QVariant>>;

// The value types the reader stores: integers, reals and text.
inline QVariant I(qint64 v) { return QVariant::fromValue<qint64>(v); }
inline QVariant D(double v) { return QVariant(v); }
inline QVariant S(const char* v) { return QVariant(QString::fromUtf8(v)); }

inline ExifDict dictOf(const Entries& entries)
{
    ExifDict d;
    for (const auto& [key, value] : entries)
        d.set(QString::fromUtf8(key), value);
    return d;
}

} // namespace fixture::dict
