/*
 * Holds the two fixed row tables, main image and Exif sub-directory, in display order, and turns
 * one row into its display text for a given dictionary. rowValue dispatches on the row's Shown
 * kind. Plain, fraction and ISO rows defer to the ExifTexts readers, Marked rows only test for the
 * key, and the subject rows join several numbered keys into one comma list. The tables are
 * constexpr arrays handed out as spans, so every listing iterates the same storage in the same
 * order without copying it.
 */
#include "exif/taglisting.h"

#include "exif/exiftexts.h"

namespace TagListing {

using namespace ExifTexts;

namespace {

// The order here is the display order of every main-image listing; the header promises thirty
// rows, so adding or removing one changes that count.
constexpr Row kMainImageRows[] = {
    {u"ImageWidth", Shown::Value},
    {u"ImageLength", Shown::Value},
    // The reader keeps the three samples under numbered keys only.
    {u"BitsPerSample", Shown::Never},
    {u"Compression", Shown::Value},
    {u"PhotometricInterpretation", Shown::Value},
    {u"Orientation", Shown::Value},
    {u"SamplesPerPixel", Shown::Value},
    {u"PlanarConfiguration", Shown::Value},
    {u"YCbCrSubSampling", Shown::Marked},
    {u"YCbCrPositioning", Shown::Value},
    {u"XResolution", Shown::Fraction},
    {u"YResolution", Shown::Fraction},
    {u"ResolutionUnit", Shown::Value},
    {u"StripOffsets", Shown::Marked},
    {u"RowsPerStrip", Shown::Value},
    {u"StripByteCounts", Shown::Marked},
    {u"JPEGInterchangeFormat", Shown::Value},
    {u"JPEGInterchangeFormatLength", Shown::Value},
    {u"TransferFunction", Shown::Marked},
    {u"WhitePoint", Shown::Marked},
    {u"PrimaryChromaticities", Shown::Marked},
    {u"YCbCrCoefficients", Shown::Marked},
    {u"ReferenceBlackWhite", Shown::Marked},
    {u"DateTime", Shown::Value},
    {u"ImageDescription", Shown::Value},
    {u"Make", Shown::Value},
    {u"Model", Shown::Value},
    {u"Software", Shown::Value},
    {u"Artist", Shown::Value},
    {u"Copyright", Shown::Marked},
};

// Fifty-six rows as the header states; a Never row keeps its place in the table but rowValue
// yields nothing for it whatever the dictionary holds.
constexpr Row kExifRows[] = {
    {u"ExifVersion", Shown::Value},
    {u"FlashPixVersion", Shown::Value},
    {u"ColorSpace", Shown::Value},
    {u"ComponentsConfiguration", Shown::Value},
    {u"CompressedBitsPerPixel", Shown::Fraction},
    {u"PixelXDimension", Shown::Value},
    {u"PixelYDimension", Shown::Value},
    {u"MakerNote", Shown::Marked},
    {u"UserComment", Shown::Value},
    {u"RelatedSoundFile", Shown::Value},
    {u"DateTimeOriginal", Shown::Value},
    {u"DateTimeDigitized", Shown::Value},
    {u"SubSecTime", Shown::Value},
    {u"SubSecTimeOriginal", Shown::Value},
    {u"SubSecTimeDigitized", Shown::Value},
    // Spelled as the reader stores it.
    {u"InteroperabiliyIFDPointer", Shown::Value},
    {u"ExposureTime", Shown::Fraction},
    {u"FNumber", Shown::Fraction},
    {u"ExposureProgram", Shown::Value},
    {u"SpectralSensitivity", Shown::Value},
    {u"ISOSpeedRatings", Shown::Iso},
    {u"OECF", Shown::Marked},
    {u"ShutterSpeedValue", Shown::Fraction},
    {u"ApertureValue", Shown::Fraction},
    {u"BrightnessValue", Shown::Fraction},
    {u"ExposureBiasValue", Shown::Fraction},
    {u"MaxApertureValue", Shown::Fraction},
    {u"SubjectDistance", Shown::Fraction},
    {u"MeteringMode", Shown::Value},
    {u"LightSource", Shown::Value},
    {u"Flash", Shown::Value},
    {u"FocalLength", Shown::Fraction},
    {u"SubjectArea", Shown::SubjectArea},
    {u"FlashEnergy", Shown::Fraction},
    {u"SpatialFrequencyResponse", Shown::Marked},
    {u"FocalPlaneXResolution", Shown::Fraction},
    {u"FocalPlaneYResolution", Shown::Fraction},
    {u"FocalPlaneResolutionUnit", Shown::Value},
    {u"SubjectLocation", Shown::SubjectLocation},
    {u"ExposureIndex", Shown::Fraction},
    {u"SensingMethod", Shown::Value},
    {u"FileSource", Shown::Value},
    {u"SceneType", Shown::Value},
    {u"CFAPattern", Shown::Marked},
    {u"CustomRendered", Shown::Value},
    {u"ExposureMode", Shown::Value},
    {u"WhiteBalance", Shown::Value},
    {u"DigitalZoomRatio", Shown::Fraction},
    {u"FocalLengthIn35mmFilm", Shown::Value},
    {u"SceneCaptureType", Shown::Value},
    // Stored as a rational pair only, never as one number.
    {u"GainControl", Shown::Fraction},
    {u"Contrast", Shown::Value},
    {u"Saturation", Shown::Value},
    {u"Sharpness", Shown::Value},
    // The reader skips this tag.
    {u"DeviceSettingDescription", Shown::Never},
    {u"SubjectDistanceRange", Shown::Value},
};

// The values under keys, joined by ",", nothing unless every key is present.
std::optional<QString> joined(const ExifDict& dict, std::initializer_list<const char16_t*> keys)
{
    // Values are appended in the order of keys with a comma between them, e.g. X "10" and Y "20"
    // give "10,20"; the first missing key ends the call with nothing, so a partial set never
    // yields a shortened list.
    QString text;
    for (const char16_t* key : keys) {
        const auto value = storedText(dict, QString::fromUtf16(key));
        if (!value)
            return std::nullopt;
        if (!text.isEmpty())
            text += u',';
        text += *value;
    }
    return text;
}

// Rectangle, circle or point, by which keys the reader stored.
std::optional<QString> subjectArea(const ExifDict& dict)
{
    // Tried widest first: with W and H both stored the rectangle wins even when D is stored too; a
    // circle needs D; otherwise the point, or nothing when X or Y is missing.
    if (auto rect = joined(dict, {u"SubjectAreaX", u"SubjectAreaY", u"SubjectAreaW", u"SubjectAreaH"}))
        return rect;
    if (auto circle = joined(dict, {u"SubjectAreaX", u"SubjectAreaY", u"SubjectAreaD"}))
        return circle;
    return joined(dict, {u"SubjectAreaX", u"SubjectAreaY"});
}

} // namespace

// A span over the constexpr array, so nothing is copied and its size always follows the table.
std::span<const Row> mainImageRows() { return kMainImageRows; }
std::span<const Row> exifRows() { return kExifRows; }

std::optional<QString> rowValue(const ExifDict& dict, const Row& row)
{
    // Converted once here, as the readers and hasKey are all called with a QString key.
    const QString name = row.name.toString();
    switch (row.shown) {
    case Shown::Value:
        return storedText(dict, name);
    case Shown::Fraction:
        return fractionText(dict, name);
    case Shown::Marked:
        // The stored value is never read: the presence of the key alone gives the kNotShown text,
        // and its absence gives nothing.
        return dict.hasKey(name) ? std::optional<QString>(kNotShown.toString()) : std::nullopt;
    case Shown::Never:
        return std::nullopt;
    case Shown::Iso:
        // Reads its own keys; the row's name is not passed.
        return isoSpeedText(dict);
    case Shown::SubjectArea:
        return subjectArea(dict);
    case Shown::SubjectLocation:
        // Both X and Y are needed; one alone gives nothing.
        return joined(dict, {u"SubjectLocationX", u"SubjectLocationY"});
    }
    // Reached only for a Shown value outside the listed enumerators, since every case returns.
    return std::nullopt;
}

} // namespace TagListing
