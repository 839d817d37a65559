/*
 * Encodes and decodes the preferences byte layout. Reader walks the input and yields big-endian
 * 32-bit integers and length-prefixed runs. read takes the header, the number count and numbers,
 * then the string count and strings, and gives up at the first failed step. write emits the same
 * sequence through putInt32 and one-byte prefixes, trimming short strings with fitShort.
 * isLongString is the one rule both directions share for which string entries carry a 32-bit
 * length.
 */
#include "core/preffile.h"

#include <limits>

namespace PrefFile {

namespace {

const QByteArray kHeader = QByteArrayLiteral("pref");

// A cursor that refuses to read past the end instead of inventing bytes.
class Reader {
public:
    explicit Reader(const QByteArray& bytes) : bytes_(bytes) {}

    std::optional<qint32> int32()
    {
        if (remaining() < 4)
            return std::nullopt;
        const auto* p = reinterpret_cast<const uchar*>(bytes_.constData() + pos_);
        pos_ += 4;
        // Bytes 00 00 01 02 give 258; a first byte of 0x80 or more gives a negative value, which
        // every caller rejects.
        return qint32((quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8)
                      | quint32(p[3]));
    }

    std::optional<QByteArray> run(qint64 length)
    {
        // Also catches a negative length from longString.
        if (length < 0 || length > remaining())
            return std::nullopt;
        QByteArray out = bytes_.mid(pos_, length);
        pos_ += length;
        return out;
    }

    std::optional<QByteArray> shortString()
    {
        if (remaining() < 1)
            return std::nullopt;
        // The prefix byte allows lengths 0..255 only.
        const int length = quint8(bytes_[pos_++]);
        return run(length);
    }

    std::optional<QByteArray> longString()
    {
        const auto length = int32();
        if (!length)
            return std::nullopt;
        return run(*length);
    }

private:
    qint64 remaining() const { return bytes_.size() - pos_; }

    // A reference, so the array must outlive the Reader; read keeps both in one scope.
    const QByteArray& bytes_;
    qint64 pos_ = 0;
};

void putInt32(QByteArray& out, qint32 value)
{
    const quint32 v = quint32(value);
    out.append(char(v >> 24)).append(char(v >> 16)).append(char(v >> 8)).append(char(v));
}

// At most 255 bytes, never splitting a UTF-8 sequence.
QByteArray fitShort(const QString& text)
{
    QByteArray bytes = text.toUtf8();
    if (bytes.size() <= 255)
        return bytes;
    qsizetype end = 255;
    // Steps back from the first dropped byte while it is a continuation byte: a three-byte
    // character at 254..256 makes end 254, dropping the whole character.
    while (end > 0 && (quint8(bytes[end]) & 0xC0) == 0x80)
        --end;
    bytes.truncate(end);
    return bytes;
}

} // namespace

bool isLongString(int index)
{
    return index >= 17 && index <= 19;
}

qint64 parseDecimal(const QString& text)
{
    const QString t = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+'))
        negative = t[i++] == u'-';
    // Once magnitude reaches cap it stays there, because cap exceeds (cap - digit) / 10 for every
    // digit.
    constexpr quint64 cap = quint64(1) << 63;   // |INT64_MIN|
    quint64 magnitude = 0;
    for (; i < t.size() && t[i] >= u'0' && t[i] <= u'9'; ++i) {
        const quint64 digit = t[i].unicode() - u'0';
        magnitude = magnitude > (cap - digit) / 10 ? cap : magnitude * 10 + digit;
    }
    if (negative)
        return magnitude == cap ? std::numeric_limits<qint64>::min() : -qint64(magnitude);
    // "-9223372036854775808" is exactly cap and gives the minimum; anything larger saturates to
    // the minimum or maximum.
    return magnitude >= cap ? std::numeric_limits<qint64>::max() : qint64(magnitude);
}

std::optional<Contents> read(const QByteArray& bytes)
{
    Reader in(bytes);
    const auto header = in.shortString();
    if (!header || *header != kHeader)
        return std::nullopt;

    Contents contents;
    const auto numberCount = in.int32();
    // Counts are bounded before the loop, so a file cannot demand more entries than the arrays
    // hold.
    if (!numberCount || *numberCount < 0 || *numberCount > kMaxNumbers)
        return std::nullopt;
    for (int i = 0; i < *numberCount; ++i) {
        const auto text = in.shortString();
        if (!text)
            return std::nullopt;
        contents.numbers.append(parseDecimal(QString::fromUtf8(*text)));
    }

    const auto stringCount = in.int32();
    if (!stringCount || *stringCount < 0 || *stringCount > kMaxStrings)
        return std::nullopt;
    for (int i = 0; i < *stringCount; ++i) {
        // The entry's position alone picks the prefix width, matching write.
        const auto text = isLongString(i) ? in.longString() : in.shortString();
        if (!text)
            return std::nullopt;
        contents.strings.append(QString::fromUtf8(*text));
    }
    return contents;
}

QByteArray write(const Contents& contents)
{
    QByteArray out;
    out.append(char(kHeader.size())).append(kHeader);
    putInt32(out, qint32(contents.numbers.size()));
    for (const qint64 n : contents.numbers) {
        const QByteArray text = QByteArray::number(n);
        // A qint64 prints in at most 20 characters, so the one-byte length always fits.
        out.append(char(text.size())).append(text);
    }
    putInt32(out, qint32(contents.strings.size()));
    for (qsizetype i = 0; i < contents.strings.size(); ++i) {
        if (isLongString(int(i))) {
            const QByteArray text = contents.strings[i].toUtf8();
            putInt32(out, qint32(text.size()));
            out.append(text);
        } else {
            const QByteArray text = fitShort(contents.strings[i]);
            out.append(char(text.size())).append(text);
        }
    }
    return out;
}

} // namespace PrefFile
