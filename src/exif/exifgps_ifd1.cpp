// Thumbnail directory (IFD1) into the dictionary IFD1.
#include "exif/exifgps.h"

namespace {

constexpr TagRule kIfd1Rules[] = {
    {256, "ImageWidth", TagKind::ShortOrLong},
    {257, "ImageLength", TagKind::ShortOrLong},
    {259, "Compression", TagKind::FirstShort},
    {262, "PhotometricInterpretation", TagKind::FirstShort},
    {270, "ImageDescription", TagKind::Text},
    {271, "Make", TagKind::Text},
    {272, "Model", TagKind::Text},
    {273, "StripOffsets", TagKind::Strip},
    {274, "Orientation", TagKind::FirstShort},
    {277, "SamplesPerPixel", TagKind::FirstShort},
    {278, "RowsPerStrip", TagKind::ShortOrLong},
    {279, "StripByteCounts", TagKind::Strip},
    {282, "XResolution", TagKind::Rational},
    {283, "YResolution", TagKind::Rational},
    {284, "PlanarConfiguration", TagKind::FirstShort},
    {296, "ResolutionUnit", TagKind::FirstShort},
    {305, "Software", TagKind::Text},
    {306, "DateTime", TagKind::Text},
    {315, "Artist", TagKind::Text},
    {513, "JPEGInterchangeFormat", TagKind::ValueField},
    {514, "JPEGInterchangeFormatLength", TagKind::ValueField},
    {531, "YCbCrPositioning", TagKind::FirstShort},
};

} // namespace

// LoadFile calls this in both extents, but only when IFD0's link gave a nonzero IFD1_Offset and
// WalkDirectory has filled IFD1_Dir.
void exifGPS::LoadFileIFD1(ExifStream& s, int order)
{
    DecodeByTagTable(s, order, IFD1_Dir, IFD1_Offset, kIfd1Rules, IFD1);
}
