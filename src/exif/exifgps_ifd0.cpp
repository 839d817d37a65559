// Main-image directory (IFD0) into the dictionary IFD0.
#include "exif/exifgps.h"

namespace {

// Each row gives a tag number, the IFD0 key it is stored under, and the TagKind that tells
// DecodeByTagTable how to read the entry's value. DecodeByTagTable reads entries from IFD0_Dir, so
// changing a name changes the key that readers of IFD0 must ask for.
constexpr TagRule kIfd0Rules[] = {
    {256, "ImageWidth", TagKind::ShortOrLong},
    {257, "ImageLength", TagKind::ShortOrLong},
    {258, "BitsPerSample", TagKind::BitsPerSample},
    {259, "Compression", TagKind::FirstShort},
    {262, "PhotometricInterpretation", TagKind::FirstShort},
    {270, "ImageDescription", TagKind::Text},
    {271, "Make", TagKind::Text},
    {272, "Model", TagKind::Text},
    {273, "StripOffsets", TagKind::Present},
    {274, "Orientation", TagKind::FirstShort},
    {277, "SamplesPerPixel", TagKind::FirstShort},
    {278, "RowsPerStrip", TagKind::ShortOrLong},
    {279, "StripByteCounts", TagKind::Present},
    {282, "XResolution", TagKind::Rational},
    {283, "YResolution", TagKind::Rational},
    {284, "PlanarConfiguration", TagKind::FirstShort},
    {296, "ResolutionUnit", TagKind::FirstShort},
    {301, "TransferFunction", TagKind::Present},
    {305, "Software", TagKind::Text},
    {306, "DateTime", TagKind::Text},
    {315, "Artist", TagKind::Text},
    {318, "WhitePoint", TagKind::Present},
    {319, "PrimaryChromaticities", TagKind::Present},
    {513, "JPEGInterchangeFormat", TagKind::ValueField},
    {514, "JPEGInterchangeFormatLength", TagKind::ValueField},
    {529, "YCbCrCoefficients", TagKind::Present},
    {530, "YCbCrSubSampling", TagKind::Present},
    {531, "YCbCrPositioning", TagKind::FirstShort},
    {532, "ReferenceBlackWhite", TagKind::Present},
    {33432, "Copyright", TagKind::Present},
};

// What the thumbnail needs of IFD0.
constexpr TagRule kIfd0ThumbnailRules[] = {
    {274, "Orientation", TagKind::FirstShort},
};

} // namespace

// LoadFile calls this only for the full extent, after WalkDirectory has filled IFD0_Dir from
// IFD0_Offset.
void exifGPS::LoadFileIFD0(ExifStream& s, int order)
{
    DecodeByTagTable(s, order, IFD0_Dir, IFD0_Offset, kIfd0Rules, IFD0);
}

// For the thumbnail extent, this reads the same directory but takes only Orientation into IFD0, so
// every other IFD0 key stays unset.
void exifGPS::LoadFileIFD0Orientation(ExifStream& s, int order)
{
    DecodeByTagTable(s, order, IFD0_Dir, IFD0_Offset, kIfd0ThumbnailRules, IFD0);
}
