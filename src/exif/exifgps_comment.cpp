// User comment: an 8-byte character code, then the text in that code.
#include "exif/exifgps.h"
#include "exif/exiftext.h"

#include <QStringDecoder>

namespace {

// Line ends inside the program are "\n"; Qt does not break on a lone CR.
QString unifyLineEnds(QString text)
{
    // Pairs are replaced before lone CRs, so that "\r\n" becomes one "\n"; in the other order it
    // would become "\n\n".
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

} // namespace

// Picks the decoder by source name, ignoring case. UTF-8 text goes to exifText. JIS drops its NUL
// bytes and decodes as ISO-2022-JP, or falls back to exifText when that codec is unavailable.
// UTF-16LE and UTF-16BE decode directly, and any other name reads the bytes as Latin-1.
QString exifGPS::EncText(const QByteArray& bytes, const QString& source)
{
    if (source.compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) == 0)
        return exifText(bytes);
    if (source.compare(QLatin1String("JIS"), Qt::CaseInsensitive) == 0) {
        QByteArray clean = bytes;
        clean.removeIf([](char c) { return c == '\0'; });
        QStringDecoder jis("ISO-2022-JP");
        if (!jis.isValid())
            return exifText(clean);
        return jis(clean);
    }
    const bool le = source.compare(QLatin1String("UTF-16LE"), Qt::CaseInsensitive) == 0;
    const bool be = source.compare(QLatin1String("UTF-16BE"), Qt::CaseInsensitive) == 0;
    if (!le && !be)
        return QString::fromLatin1(bytes);
    // Drops a trailing odd byte so the decoder sees only whole 16-bit units; for example, 5 bytes
    // become 4 bytes, which is two characters.
    QByteArray units = bytes.left(bytes.size() & ~qsizetype(1));
    QStringDecoder utf16(le ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
    QString text = utf16(units);
    // NUL code units, such as terminators or padding inside the text, are removed after decoding.
    text.remove(QChar(u'\0'));
    return text;
}

// Returns empty for an out-of-range index. Otherwise it reads the 8-byte character code at the
// TIFF base plus the entry's offset and treats the count minus 8 as the text. A count of 8 or less
// gives empty text, and a code outside ascii, undef, jis and unicode also returns empty.
QString exifGPS::ByteToComment(ExifStream& s, qint64 index, int order)
{
    if (index < 0 || index >= IFDe_Dir.size())
        return {};
    const IfdEntry& e = IFDe_Dir[qsizetype(index)];
    s.seek(offset + qint64(e.offset));
    QByteArray code = s.readBytes(8);
    code.removeIf([](char c) { return c == '\0'; });
    const QString name = code.isEmpty() ? QStringLiteral("undef") : QString::fromLatin1(code);
    const QByteArray text = e.count > 8 ? s.readBytes(qint64(e.count) - 8) : QByteArray();

    auto is = [&name](const char* n) { return name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0; };
    QString out;
    if (is("ascii") || is("undef")) {
        out = exifText(text);
    } else if (is("jis")) {
        out = EncText(text, QStringLiteral("JIS"));
    } else if (is("unicode")) {
        QByteArray units = text;
        QString enc = order == kOrderMM ? QStringLiteral("UTF-16BE") : QStringLiteral("UTF-16LE");
        // A byte-order mark, when a writer put one, outranks the file's order.
        if (units.startsWith("\xFF\xFE") || units.startsWith("\xFE\xFF")) {
            // For example, leading bytes FF FE select UTF-16LE even when the file's order is
            // big-endian, and both mark bytes are removed before decoding.
            enc = units.startsWith("\xFF\xFE") ? QStringLiteral("UTF-16LE") : QStringLiteral("UTF-16BE");
            units.remove(0, 2);
        }
        out = EncText(units, enc);
    }
    return unifyLineEnds(out);
}
