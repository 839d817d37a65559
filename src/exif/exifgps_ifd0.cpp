// Main-image directory (IFD0) into the dictionary IFD0.
#include "exif/exifgps.h"

namespace {

enum class Kind { FirstShort, ShortOrLong, ValueField, Text, Present, Rational, BitsPerSample };

struct Rule {
    quint16 tag;
    const char* key;
    Kind kind;
};

constexpr Rule kIfd0Rules[] = {
    {256, "ImageWidth", Kind::ShortOrLong},
    {257, "ImageLength", Kind::ShortOrLong},
    {258, "BitsPerSample", Kind::BitsPerSample},
    {259, "Compression", Kind::FirstShort},
    {262, "PhotometricInterpretation", Kind::FirstShort},
    {270, "ImageDescription", Kind::Text},
    {271, "Make", Kind::Text},
    {272, "Model", Kind::Text},
    {273, "StripOffsets", Kind::Present},
    {274, "Orientation", Kind::FirstShort},
    {277, "SamplesPerPixel", Kind::FirstShort},
    {278, "RowsPerStrip", Kind::ShortOrLong},
    {279, "StripByteCounts", Kind::Present},
    {282, "XResolution", Kind::Rational},
    {283, "YResolution", Kind::Rational},
    {284, "PlanarConfiguration", Kind::FirstShort},
    {296, "ResolutionUnit", Kind::FirstShort},
    {301, "TransferFunction", Kind::Present},
    {305, "Software", Kind::Text},
    {306, "DateTime", Kind::Text},
    {315, "Artist", Kind::Text},
    {318, "WhitePoint", Kind::Present},
    {319, "PrimaryChromaticities", Kind::Present},
    {513, "JPEGInterchangeFormat", Kind::ValueField},
    {514, "JPEGInterchangeFormatLength", Kind::ValueField},
    {529, "YCbCrCoefficients", Kind::Present},
    {530, "YCbCrSubSampling", Kind::Present},
    {531, "YCbCrPositioning", Kind::FirstShort},
    {532, "ReferenceBlackWhite", Kind::Present},
    {33432, "Copyright", Kind::Present},
};

const Rule* findRule(quint16 tag)
{
    for (const Rule& r : kIfd0Rules)
        if (r.tag == tag)
            return &r;
    return nullptr;
}

constexpr quint16 kShort = 3;
constexpr quint16 kLong = 4;

} // namespace

void exifGPS::LoadFileIFD0(ExifStream& s, int order)
{
    for (qint64 i = 0; i < IFD0_Dir.size(); ++i) {
        const IfdEntry& e = IFD0_Dir[qsizetype(i)];
        const Rule* r = findRule(e.tag);
        if (!r)
            continue;
        const QString key = QString::fromLatin1(r->key);
        switch (r->kind) {
        case Kind::FirstShort:
            IFD0.setInt(key, ByteToShort(e.offset, order));
            break;
        case Kind::ShortOrLong:
            if (e.type == kShort)
                IFD0.setInt(key, ByteToShort(e.offset, order));
            else if (e.type == kLong)
                IFD0.setDouble(key, double(e.offset));
            break;
        case Kind::ValueField:
            IFD0.setDouble(key, double(e.offset));
            break;
        case Kind::Text:
            IFD0.setString(key, ByteToASCII0(s, i));
            break;
        case Kind::Present:
            IFD0.setInt(key, 0);
            break;
        case Kind::Rational:
            IFD0.setDouble(key + u'A', ByteToLong0(s, i, 0, order));
            IFD0.setDouble(key + u'B', ByteToLong0(s, i, 4, order));
            break;
        case Kind::BitsPerSample:
            if (e.count >= 3) {
                IFD0.setDouble(key + u'1', ByteToShort0(s, i, 0, order));
                IFD0.setDouble(key + u'2', ByteToShort0(s, i, 2, order));
                IFD0.setDouble(key + u'3', ByteToShort0(s, i, 4, order));
            } else if (e.count == 2) {
                // Two SHORTs fit in the value field itself.
                qint64 first = 0, second = 0;
                ByteToShortR(e.offset, order, first, second);
                IFD0.setDouble(key + u'1', double(first));
                IFD0.setDouble(key + u'2', double(second));
            } else if (e.count == 1) {
                IFD0.setDouble(key + u'1', double(ByteToShort(e.offset, order)));
            }
            break;
        }
    }
}
