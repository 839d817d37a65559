// Thumbnail directory (IFD1) into the dictionary IFD1.
#include "exif/exifgps.h"

namespace {

enum class Kind { FirstShort, ShortOrLong, Strip, WholeField, Rational, Text };

struct Rule {
    quint16 tag;
    const char* key;
    Kind kind;
};

constexpr Rule kIfd1Rules[] = {
    {256, "ImageWidth", Kind::ShortOrLong},
    {257, "ImageLength", Kind::ShortOrLong},
    {259, "Compression", Kind::FirstShort},
    {262, "PhotometricInterpretation", Kind::FirstShort},
    {270, "ImageDescription", Kind::Text},
    {271, "Make", Kind::Text},
    {272, "Model", Kind::Text},
    {273, "StripOffsets", Kind::Strip},
    {274, "Orientation", Kind::FirstShort},
    {277, "SamplesPerPixel", Kind::FirstShort},
    {278, "RowsPerStrip", Kind::ShortOrLong},
    {279, "StripByteCounts", Kind::Strip},
    {282, "XResolution", Kind::Rational},
    {283, "YResolution", Kind::Rational},
    {284, "PlanarConfiguration", Kind::FirstShort},
    {296, "ResolutionUnit", Kind::FirstShort},
    {305, "Software", Kind::Text},
    {306, "DateTime", Kind::Text},
    {315, "Artist", Kind::Text},
    {513, "JPEGInterchangeFormat", Kind::WholeField},
    {514, "JPEGInterchangeFormatLength", Kind::WholeField},
    {531, "YCbCrPositioning", Kind::FirstShort},
};

const Rule* findRule(quint16 tag)
{
    for (const Rule& r : kIfd1Rules)
        if (r.tag == tag)
            return &r;
    return nullptr;
}

constexpr quint16 kShort = 3;
constexpr quint16 kLong = 4;

} // namespace

void exifGPS::LoadFileIFD1(ExifStream& s, int order)
{
    for (qint64 i = 0; i < IFD1_Dir.size(); ++i) {
        const IfdEntry& e = IFD1_Dir[qsizetype(i)];
        const Rule* r = findRule(e.tag);
        if (!r)
            continue;
        const QString key = QString::fromLatin1(r->key);
        switch (r->kind) {
        case Kind::FirstShort:
            IFD1.setInt(key, ByteToShort(e.offset, order));
            break;
        case Kind::ShortOrLong:
            if (e.type == kShort)
                IFD1.setInt(key, ByteToShort(e.offset, order));
            else if (e.type == kLong)
                IFD1.setDouble(key, double(e.offset));
            break;
        case Kind::Strip:
            // A list of several strips stands elsewhere: its first element
            // is the strip's position or length, not the list's position.
            if (e.type == kLong)
                IFD1.setDouble(key, e.count > 1 ? ByteToLong1(s, i, 0, order) : double(e.offset));
            else if (e.type == kShort && e.count > 2)
                IFD1.setInt(key, qint64(ShortAt(s, IFD1_Dir, i, 0, order)));
            else
                IFD1.setInt(key, ByteToShort(e.offset, order));
            break;
        case Kind::WholeField:
            IFD1.setDouble(key, double(e.offset));
            break;
        case Kind::Rational:
            IFD1.setDouble(key + u'A', ByteToLong1(s, i, 0, order));
            IFD1.setDouble(key + u'B', ByteToLong1(s, i, 4, order));
            break;
        case Kind::Text:
            IFD1.setString(key, ByteToASCII1(s, i));
            break;
        }
    }
}
