#pragma once
// JSON text for exifdump: dictionary values by their kind (integers as
// integers, doubles as numbers with whole values in plain digits, strings
// escaped), one object per line.

#include "exif/exifdict.h"

#include <QString>

namespace jsonout {

QString string(const QString& s);
QString number(double d);
QString value(const QVariant& v);
QString dict(const ExifDict& d);

} // namespace jsonout
