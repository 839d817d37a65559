/*
 * Turns the Exif reader's dictionaries into one-line JSON text. dict() writes each entry as an
 * escaped key and a value that value() picks by the variant's type: integers as plain digits,
 * doubles through number(), booleans as literals, and anything else through string().
 */
#include "jsonout.h"

#include <charconv>
#include <cmath>

namespace jsonout {

QString string(const QString& s)
{
    QString out = QStringLiteral("\"");
    for (const QChar c : s) {
        switch (c.unicode()) {
        case '"': out += QStringLiteral("\\\""); break;
        case '\\': out += QStringLiteral("\\\\"); break;
        case '\n': out += QStringLiteral("\\n"); break;
        case '\r': out += QStringLiteral("\\r"); break;
        case '\t': out += QStringLiteral("\\t"); break;
        default:
            if (c.unicode() < 0x20 || c.unicode() == 0x7F)
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    out += u'"';
    return out;
}

QString number(double d)
{
    // JSON has no NaN or infinity.
    if (!std::isfinite(d))
        return QStringLiteral("null");
    // Whole values print as integer digits, e.g. 3.0 gives "3" not "3.0"; the 9e15 bound stays
    // below 2^53 (about 9.007e15), where every whole double still converts to qint64 exactly.
    if (d == std::floor(d) && std::fabs(d) < 9.0e15)
        return QString::number(qint64(d));
    char buf[64];
    // With no precision given, to_chars writes the shortest text that reads back as the same
    // double, e.g. 0.1 gives "0.1".
    const auto res = std::to_chars(buf, buf + sizeof buf, d);
    return QString::fromLatin1(buf, int(res.ptr - buf));
}

QString value(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return QString::number(v.toLongLong());
    case QMetaType::Double:
        return number(v.toDouble());
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    default:
        // Strings and every type not listed above go through toString() and are quoted and
        // escaped.
        return string(v.toString());
    }
}

QString dict(const ExifDict& d)
{
    QString out = QStringLiteral("{");
    bool first = true;
    for (const ExifDict::Entry& e : d.entries()) {
        if (!first)
            out += QStringLiteral(", ");
        first = false;
        out += string(e.key) + QStringLiteral(": ") + value(e.value);
    }
    out += u'}';
    return out;
}

} // namespace jsonout
