#pragma once
// File-name helpers and the folder test of documents opened on the application.

#include <QString>

namespace Globals {

// body = text before the last '.', extension = text after it. A name without
// a '.' gives body = name and leaves extension as it was.
void gExtractBodyAndExtn(const QString& name, QString& body, QString& extension);

// The text after the last '.', empty when the name holds none.
QString gExtractExtn(const QString& name);

// True when the name starts with '.' (a hidden entry).
bool gDottedFI(const QString& name);

// Whether the item carries the given creator and type codes (ignoring case).
// Linux files carry no codes: a folder answers creator "MACS" and type
// "fold", anything else has empty codes and matches nothing.
bool gFileMatch(const QString& path, const QString& creator, const QString& type);

} // namespace Globals
