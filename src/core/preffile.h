#pragma once
// The byte layout of the preferences files "pref2" and the legacy "pref":
// header short string "pref", Int32 count N, N numbers as decimal short
// strings, Int32 count M, M strings (long strings at 17..19, short strings
// elsewhere). Int32 values are big-endian. Pure functions over bytes.

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QtGlobal>

#include <optional>

namespace PrefFile {

// Largest counts a file may hold: one per array entry.
inline constexpr int kMaxNumbers = 101;
inline constexpr int kMaxStrings = 51;

// What a well-formed file holds, in file order.
struct Contents {
    QList<qint64> numbers;
    QStringList strings;
};

// Entries stored as long strings (a 32-bit length instead of one byte).
bool isLongString(int index);

// A decimal text as a whole number: optional sign, digits, anything after
// them ignored ("12.7" -> 12, "-3.9" -> -3); saturates instead of
// overflowing; text without leading digits gives 0.
qint64 parseDecimal(const QString& text);

// The whole file, or nothing: a wrong header, a count outside 0..101 or
// 0..51, a length running past the end or any short read rejects it.
std::optional<Contents> read(const QByteArray& bytes);

// The file for the given lists. A short string longer than 255 bytes is cut
// at a character boundary so the file always stays readable.
QByteArray write(const Contents& contents);

} // namespace PrefFile
