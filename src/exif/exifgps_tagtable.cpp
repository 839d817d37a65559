// The table-driven decoder shared by the main-image and thumbnail directories.
#include "exif/exifgps.h"

namespace {

// TIFF field type codes: 3 is SHORT and 4 is LONG; entries of any other type write nothing for the
// kinds that test the type.
constexpr quint16 kShort = 3;
constexpr quint16 kLong = 4;

// Linear search where the first match wins, so a tag listed twice in rules uses only its earlier
// rule. The pointer points into the rules' own storage.
const TagRule* findRule(std::span<const TagRule> rules, quint16 tag)
{
    for (const TagRule& r : rules)
        if (r.tag == tag)
            return &r;
    return nullptr;
}

} // namespace

// Entries whose tag has no rule are skipped. dirPos is used only by Text, whose short values stand
// in the entry's own value field.
void exifGPS::DecodeByTagTable(ExifStream& s, int order, const QList<IfdEntry>& dir, qint64 dirPos,
                               std::span<const TagRule> rules, ExifDict& out)
{
    for (qint64 i = 0; i < dir.size(); ++i) {
        const IfdEntry& e = dir[qsizetype(i)];
        const TagRule* r = findRule(rules, e.tag);
        if (!r)
            continue;
        const QString key = QString::fromLatin1(r->key);
        switch (r->kind) {
        case TagKind::FirstShort:
            out.setInt(key, ByteToShort(e.offset, order));
            break;
        case TagKind::ShortOrLong:
            // A SHORT is the first SHORT of the value field; a LONG is the whole field, kept as a
            // double.
            if (e.type == kShort)
                out.setInt(key, ByteToShort(e.offset, order));
            else if (e.type == kLong)
                out.setDouble(key, double(e.offset));
            break;
        case TagKind::ValueField:
            out.setDouble(key, double(e.offset));
            break;
        case TagKind::Text:
            out.setString(key, AsciiOf(s, dir, dirPos, i));
            break;
        case TagKind::Present:
            out.setInt(key, 0);
            break;
        case TagKind::Rational:
            // The numerator goes to key + "A" and the denominator to key + "B", both read from
            // out-of-line data; key "FNumber" gives "FNumberA" and "FNumberB".
            out.setDouble(key + u'A', LongAt(s, dir, i, 0, order));
            out.setDouble(key + u'B', LongAt(s, dir, i, 4, order));
            break;
        case TagKind::BitsPerSample:
            // Three or more samples are read from out-of-line data, and only the first three are
            // kept.
            if (e.count >= 3) {
                out.setDouble(key + u'1', ShortAt(s, dir, i, 0, order));
                out.setDouble(key + u'2', ShortAt(s, dir, i, 2, order));
                out.setDouble(key + u'3', ShortAt(s, dir, i, 4, order));
            } else if (e.count == 2) {
                // Two SHORTs fit in the value field itself.
                qint64 first = 0, second = 0;
                ByteToShortR(e.offset, order, first, second);
                out.setDouble(key + u'1', double(first));
                out.setDouble(key + u'2', double(second));
            } else if (e.count == 1) {
                out.setDouble(key + u'1', double(ByteToShort(e.offset, order)));
            }
            break;
        case TagKind::Strip:
            // A list of several strips stands elsewhere: its first element
            // is the strip's position or length, not the list's position.
            if (e.type == kLong)
                out.setDouble(key, e.count > 1 ? double(LongAt(s, dir, i, 0, order)) : double(e.offset));
            else if (e.type == kShort && e.count > 2)
                out.setInt(key, qint64(ShortAt(s, dir, i, 0, order)));
            else
                out.setInt(key, ByteToShort(e.offset, order));
            break;
        }
    }
}
