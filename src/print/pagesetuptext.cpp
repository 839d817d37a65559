/*
 * Writes and reads the page setup as lines: a version line, then key=value lines for the printer,
 * page size, orientation and margins. encode always emits the fields in one fixed order, with text
 * values percent-encoded and numbers to ten significant digits. decode splits the lines, files
 * each field under the text before its first '=', and keeps the setup only when every field parses
 * and the margins leave room on the page. When reading, field order does not matter, unknown keys
 * are ignored, and for a repeated key the later line wins.
 */
#include "print/pagesetuptext.h"

#include <QHash>
#include <QList>
#include <QUrl>

#include <cmath>

namespace {

const QByteArray kMagic = QByteArrayLiteral("KovaraPageSetup 1");

// A page larger than a few metres is no paper any printer takes.
constexpr double kMaxPoints = 14400.0;

QByteArray number(double v)
{
    // Ten significant digits: whole values such as 612 print without a point, and sizes such as
    // 595.2755906 keep their digits.
    return QByteArray::number(v, 'g', 10);
}

bool readNumbers(const QByteArray& field, qsizetype count, QList<double>& out)
{
    const QList<QByteArray> parts = field.split(' ');
    if (parts.size() != count)
        return false;
    for (const QByteArray& p : parts) {
        bool ok = false;
        const double v = p.toDouble(&ok);
        // NaN, infinities, negatives and anything above kMaxPoints are refused; on false, values
        // already appended stay in out, and every caller then gives up on the text.
        if (!ok || !std::isfinite(v) || v < 0 || v > kMaxPoints)
            return false;
        out.append(v);
    }
    return true;
}

} // namespace

QByteArray PageSetupText::encode() const
{
    QByteArray out = kMagic + '\n';
    // Percent encoding keeps newlines, '=' and spaces out of the name, so a name such as "Office
    // Printer" cannot split a line or a field.
    out += "printer=" + QUrl::toPercentEncoding(printerName) + '\n';
    out += "pageSize=" + QUrl::toPercentEncoding(pageSizeKey) + ' ' + number(pageSizePoints.width())
        + ' ' + number(pageSizePoints.height()) + '\n';
    out += QByteArray("orientation=") + (landscape ? "landscape" : "portrait") + '\n';
    out += "margins=" + number(marginsPoints.left()) + ' ' + number(marginsPoints.top()) + ' '
        + number(marginsPoints.right()) + ' ' + number(marginsPoints.bottom()) + '\n';
    return out;
}

std::optional<PageSetupText> PageSetupText::decode(const QByteArray& text)
{
    const QList<QByteArray> lines = text.split('\n');
    // A text written with "\r\n" fails here, because its first line still ends in '\r'.
    if (lines.isEmpty() || lines.first() != kMagic)
        return std::nullopt;
    QHash<QByteArray, QByteArray> fields;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype eq = lines[i].indexOf('=');
        // eq > 0 drops lines with no '=' or an empty key, including the empty line after the final
        // '\n'; the value may itself contain '='.
        if (eq > 0)
            fields.insert(lines[i].left(eq), lines[i].mid(eq + 1));
    }
    const QByteArray orientation = fields.value("orientation");
    // The printer field must be present but may be empty, which stands for the default printer.
    if (!fields.contains("printer") || (orientation != "portrait" && orientation != "landscape"))
        return std::nullopt;

    const QList<QByteArray> size = fields.value("pageSize").split(' ');
    QList<double> dims;
    QList<double> margins;
    // The page size must be a key and exactly two numbers; the numbers are joined again so
    // readNumbers checks them as one field.
    if (size.size() != 3 || !readNumbers(size[1] + ' ' + size[2], 2, dims)
        || !readNumbers(fields.value("margins"), 4, margins))
        return std::nullopt;
    // Example: a width of 595 with left and right margins of 300 each gives 600 >= 595, so the
    // setup is refused.
    if (dims[0] <= 0 || dims[1] <= 0 || margins[0] + margins[2] >= dims[0]
        || margins[1] + margins[3] >= dims[1])
        return std::nullopt;

    PageSetupText t;
    t.printerName = QUrl::fromPercentEncoding(fields.value("printer"));
    t.pageSizeKey = QUrl::fromPercentEncoding(size[0]);
    t.pageSizePoints = {dims[0], dims[1]};
    t.landscape = orientation == "landscape";
    t.marginsPoints = {margins[0], margins[1], margins[2], margins[3]};
    if (t.pageSizeKey.isEmpty())
        return std::nullopt;
    return t;
}
