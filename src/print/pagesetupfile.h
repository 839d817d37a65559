#pragma once
// The page-setup file "printSetup": a length byte and the header text
// "printSetup", a 32-bit big-endian length n and n bytes of setup text.

#include <QByteArray>
#include <QString>

namespace PageSetupFile {

inline constexpr qint64 kMaxText = 1024 * 1024;

enum class Status {
    Missing,   // no regular file, one too big to be ours, or it cannot be read
    NoText,    // n = 0, or a length that does not fit the file
    Text,
};

struct Contents {
    Status status = Status::Missing;
    QByteArray text;
};

QByteArray encode(const QByteArray& text);
// A length outside 0 < n <= the bytes that follow (at most kMaxText) reads
// as no stored setup.
Contents decode(const QByteArray& bytes);

Contents read(const QString& path);
// Replaces the file as a whole; false when it could not be written, and then
// the earlier file is left as it was.
bool write(const QString& path, const QByteArray& text);

} // namespace PageSetupFile
