/*
 * Renders the output of exifdump --text. textDump reads a file with the caller's reader, takes the
 * six blocks from GetInfo, and writes a "# path" line, then a "## n name" line before each block.
 * In readable mode, readableText rewrites the path and each block, calling escapeOf for control
 * characters.
 */
#include "textdump.h"

#include "exif/exifgps.h"

#include <array>

namespace {

constexpr std::array<const char*, 6> kBlockNames{
    "identity", "date and resolution", "exposure", "image and light", "main-image tags", "Exif tags",
};

QString escapeOf(char16_t u)
{
    switch (u) {
    case u'\t': return QStringLiteral("\\t");
    case u'\n': return QStringLiteral("\\n");
    case 0x1b: return QStringLiteral("\\e");
    default: break;
    }
    if (u < 0x80)
        return QStringLiteral("\\x%1").arg(unsigned(u), 2, 16, QLatin1Char('0'));
    return QStringLiteral("\\u%1").arg(unsigned(u), 4, 16, QLatin1Char('0'));
}

// Covers C0 (below 0x20), DEL and the C1 range 0x80 to 0x9F.
bool isControl(char16_t u) { return u < 0x20 || (u >= 0x7f && u < 0xa0); }

} // namespace

QString readableText(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Carriage return is tested before isControl, since it is a control character too and
        // would otherwise be escaped instead of turned into a line end.
        if (u == u'\r')
            out += u'\n';
        else if (isControl(u))
            out += escapeOf(u);
        else
            out += c;
    }
    return out;
}

QByteArray textDump(exifGPS& reader, const QString& path, TextDumpMode mode)
{
    reader.fitem = path;
    reader.GetExif();
    std::array<QString, 6> blocks;
    reader.GetInfo(blocks[0], blocks[1], blocks[2], blocks[3], blocks[4], blocks[5]);

    const bool raw = mode == TextDumpMode::Raw;
    QByteArray out = "# " + (raw ? path : readableText(path)).toUtf8() + '\n';
    for (size_t i = 0; i < blocks.size(); ++i) {
        // Blocks are numbered from 1, matching the order of the names in kBlockNames.
        out += "## " + QByteArray::number(qulonglong(i + 1)) + ' ' + kBlockNames[i] + '\n';
        out += (raw ? blocks[i] : readableText(blocks[i])).toUtf8();
    }
    return out;
}
