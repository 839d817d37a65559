#pragma once
// Conversions between the forms in which preferences are stored (1/0 flags,
// colour integers R*65536+G*256+B) and the forms widgets use.

#include <QColor>
#include <QtGlobal>

namespace Globals {

// A check-box state as a 1/0 flag; `positive` false inverts.
int gConvBI(bool state, bool positive);

// A flag as a check-box state: on for any value >= 1 (signed); `positive` false inverts.
bool gConvIB(qint64 value, bool positive);

// The colour integer of a colour; alpha is dropped.
qint64 gClrCtoI(const QColor& colour);

// The opaque colour of a colour integer. Only the low 24 bits count, so a
// corrupt value can never produce an invalid colour.
QColor gClrItoC(qint64 value);

} // namespace Globals
