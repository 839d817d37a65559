/*
 * Turns Exif text bytes into a QString, dropping every NUL and falling back to Latin-1 when UTF-8
 * decoding reports an error.
 */
#include "exif/exiftext.h"

#include <QStringDecoder>

QString exifText(const QByteArray& bytes)
{
    QByteArray clean = bytes;
    clean.removeIf([](char c) { return c == '\0'; });
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(clean);
    if (!utf8.hasError())
        return text;
    return QString::fromLatin1(clean);
}
