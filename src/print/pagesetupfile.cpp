#include "print/pagesetupfile.h"

#include "platform/standardfolders.h"

#include <QtEndian>

namespace PageSetupFile {

namespace {

const QByteArray kHeader = QByteArrayLiteral("printSetup");

} // namespace

QByteArray encode(const QByteArray& text)
{
    QByteArray out;
    out.append(static_cast<char>(kHeader.size()));
    out.append(kHeader);
    const qint32 n = text.size() <= kMaxText ? static_cast<qint32>(text.size()) : 0;
    char length[4];
    qToBigEndian(n, length);
    out.append(length, 4);
    if (n > 0)
        out.append(text);
    return out;
}

Contents decode(const QByteArray& bytes)
{
    Contents c;
    c.status = Status::NoText;
    if (bytes.isEmpty())
        return c;
    // The header is skipped by its own length byte, as it always was.
    const qsizetype lengthAt = 1 + static_cast<unsigned char>(bytes[0]);
    if (bytes.size() < lengthAt + 4)
        return c;
    const qint64 n = qFromBigEndian<qint32>(bytes.constData() + lengthAt);
    const qint64 available = bytes.size() - lengthAt - 4;
    if (n <= 0 || n > available || n > kMaxText)
        return c;
    c.status = Status::Text;
    c.text = bytes.mid(lengthAt + 4, n);
    return c;
}

Contents read(const QString& path)
{
    // Never more than the largest valid file, and never a FIFO or device:
    // opening one would block the start-up.
    const std::optional<QByteArray> bytes = Platform::readSettingsFile(path, 1 + 255 + 4 + kMaxText);
    if (!bytes)
        return {};
    return decode(*bytes);
}

bool write(const QString& path, const QByteArray& text)
{
    return Platform::writeSettingsFile(path, encode(text));
}

} // namespace PageSetupFile
