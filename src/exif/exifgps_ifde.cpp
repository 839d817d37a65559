// Exif sub-directory: one key per value, named after its tag, with the
// rational parts under "A" and "B" (see exifdict.h). Every read goes through
// the reader's bounds-checked value readers.
#include "exif/exifgps.h"

#include <algorithm>
#include <iterator>

namespace {

enum class Form {
    Rational,         // numerator "A", denominator "B"
    SRational,        // the same, signed 32-bit
    Short,            // first SHORT of the value field
    Flash,            // bits 0..6 of the first SHORT
    Ascii,            // text of count bytes
    Presence,         // undecoded block: Integer 0 marks it present
    FieldChars,       // the value field's four bytes as characters (versions)
    FieldDigits,      // the value field's four bytes as decimal digits
    FirstByte,        // first byte of the value field
    FieldValue,       // the value field itself, as a Double
    PixelDimension,   // SHORT or LONG by the entry's type
    IsoSpeed,         // by count: "ISOSpeedRatings" or "ISOSpeedRatingsM"
    SubjectArea,      // by count: point, circle or rectangle
    SubjectLocation,  // two SHORTs of the value field
    Comment,          // text after the 8-byte character code
    GainControl,      // a SHORT shown as a pair: "A" the value, "B" 1
    Recognised,       // known, nothing stored
};

struct Row {
    quint16 tag;
    const char* name;
    Form form;
};

// Sorted by tag.
constexpr Row kRows[] = {
    {33434, "ExposureTime", Form::Rational},
    {33437, "FNumber", Form::Rational},
    {34850, "ExposureProgram", Form::Short},
    {34852, "SpectralSensitivity", Form::Ascii},
    {34855, "ISOSpeedRatings", Form::IsoSpeed},
    {34856, "OECF", Form::Presence},
    {36864, "ExifVersion", Form::FieldChars},
    {36867, "DateTimeOriginal", Form::Ascii},
    {36868, "DateTimeDigitized", Form::Ascii},
    {37121, "ComponentsConfiguration", Form::FieldDigits},
    {37122, "CompressedBitsPerPixel", Form::Rational},
    {37377, "ShutterSpeedValue", Form::SRational},
    {37378, "ApertureValue", Form::Rational},
    {37379, "BrightnessValue", Form::SRational},
    {37380, "ExposureBiasValue", Form::SRational},
    {37381, "MaxApertureValue", Form::Rational},
    {37382, "SubjectDistance", Form::Rational},
    {37383, "MeteringMode", Form::Short},
    {37384, "LightSource", Form::Short},
    {37385, "Flash", Form::Flash},
    {37386, "FocalLength", Form::Rational},
    {37396, "SubjectArea", Form::SubjectArea},
    {37500, "MakerNote", Form::Presence},
    {37510, "UserComment", Form::Comment},
    {37520, "SubSecTime", Form::Ascii},
    {37521, "SubSecTimeOriginal", Form::Ascii},
    {37522, "SubSecTimeDigitized", Form::Ascii},
    {40960, "FlashPixVersion", Form::FieldChars},
    {40961, "ColorSpace", Form::Short},
    {40962, "PixelXDimension", Form::PixelDimension},
    {40963, "PixelYDimension", Form::PixelDimension},
    {40964, "RelatedSoundFile", Form::Ascii},
    // The key's spelling is the one every reader of it asks for.
    {40965, "InteroperabiliyIFDPointer", Form::FieldValue},
    {41483, "FlashEnergy", Form::Rational},
    {41484, "SpatialFrequencyResponse", Form::Presence},
    {41486, "FocalPlaneXResolution", Form::Rational},
    {41487, "FocalPlaneYResolution", Form::Rational},
    {41488, "FocalPlaneResolutionUnit", Form::Short},
    {41492, "SubjectLocation", Form::SubjectLocation},
    {41493, "ExposureIndex", Form::Rational},
    {41495, "SensingMethod", Form::Short},
    {41728, "FileSource", Form::FirstByte},
    {41729, "SceneType", Form::FirstByte},
    {41730, "CFAPattern", Form::Presence},
    {41985, "CustomRendered", Form::Short},
    {41986, "ExposureMode", Form::Short},
    {41987, "WhiteBalance", Form::Short},
    {41988, "DigitalZoomRatio", Form::Rational},
    {41989, "FocalLengthIn35mmFilm", Form::Short},
    {41990, "SceneCaptureType", Form::Short},
    {41991, "GainControl", Form::GainControl},
    {41992, "Contrast", Form::Short},
    {41993, "Saturation", Form::Short},
    {41994, "Sharpness", Form::Short},
    {41995, "DeviceSettingDescription", Form::Recognised},
    {41996, "SubjectDistanceRange", Form::Short},
};

const Row* rowFor(quint16 tag)
{
    const auto it = std::lower_bound(std::begin(kRows), std::end(kRows), tag,
                                     [](const Row& r, quint16 t) { return r.tag < t; });
    return (it != std::end(kRows) && it->tag == tag) ? it : nullptr;
}

constexpr quint16 kTypeShort = 3;
constexpr quint16 kTypeLong = 4;

} // namespace

void exifGPS::LoadFileIFDexif(ExifStream& s, int order)
{
    for (qint64 i = 0; i < IFDe_Dir.size(); ++i)
        LoadFileIFDexifEntry(s, i, order);
}

void exifGPS::LoadFileIFDexifEntry(ExifStream& s, qint64 i, int order)
{
    const Row* row = rowFor(IFDe_Dir[qsizetype(i)].tag);
    if (!row)
        return;
    const QString name = QLatin1String(row->name);
    const qint64 field = IFDe_Dir[qsizetype(i)].offset;
    switch (row->form) {
    case Form::Rational:
        IFDe.setDouble(name + u'A', ByteToLongE(s, i, 0, order));
        IFDe.setDouble(name + u'B', ByteToLongE(s, i, 4, order));
        return;
    case Form::SRational:
        IFDe.setDouble(name + u'A', ByteToLongES(s, i, 0, order));
        IFDe.setDouble(name + u'B', ByteToLongES(s, i, 4, order));
        return;
    case Form::Short: IFDe.setInt(name, ByteToShort(field, order)); return;
    case Form::Flash: IFDe.setInt(name, ByteTo3Bit(field, order)); return;
    case Form::Ascii: IFDe.setString(name, ByteToASCIIe(s, i)); return;
    case Form::Presence: IFDe.setInt(name, 0); return;
    case Form::FieldChars: IFDe.setString(name, ByteToASCIIe2(field, order)); return;
    case Form::FieldDigits: IFDe.setInt(name, ByteToLong(field, order)); return;
    case Form::FirstByte: IFDe.setInt(name, ByteToChar(field, order)); return;
    case Form::FieldValue: IFDe.setDouble(name, double(field)); return;
    case Form::Comment: IFDe.setString(name, ByteToComment(s, i, order)); return;
    case Form::GainControl:
        // A SHORT in the value field; its readers expect a pair, so the
        // value stands over 1 rather than reading a rational at its offset.
        IFDe.setDouble(name + u'A', double(ByteToShort(field, order)));
        IFDe.setDouble(name + u'B', 1.0);
        return;
    case Form::Recognised: return;
    case Form::PixelDimension:
    case Form::IsoSpeed:
    case Form::SubjectArea:
    case Form::SubjectLocation: LoadFileIFDexifCounted(s, i, order); return;
    }
}

// The tags whose keys depend on the entry's type or count.
void exifGPS::LoadFileIFDexifCounted(ExifStream& s, qint64 i, int order)
{
    const IfdEntry& e = IFDe_Dir[qsizetype(i)];
    const qint64 field = e.offset;
    switch (e.tag) {
    case 40962:
    case 40963: {
        const QString name = e.tag == 40962 ? QStringLiteral("PixelXDimension")
                                            : QStringLiteral("PixelYDimension");
        if (e.type == kTypeShort)
            IFDe.setInt(name, ByteToShort(field, order));
        else if (e.type == kTypeLong)
            IFDe.setDouble(name, double(field));
        return;
    }
    case 34855:
        if (e.count == 1)
            IFDe.setInt(QStringLiteral("ISOSpeedRatings"), ByteToShort(field, order));
        else   // the first of several values: inline when they fit in four bytes
            IFDe.setInt(QStringLiteral("ISOSpeedRatingsM"),
                        e.count <= 2 ? ByteToShort(field, order)
                                     : qint64(ByteToShortE(s, i, 0, order)));
        return;
    case 41492: {
        qint64 x = 0;
        qint64 y = 0;
        ByteToShortR(field, order, x, y);
        IFDe.setInt(QStringLiteral("SubjectLocationX"), x);
        IFDe.setInt(QStringLiteral("SubjectLocationY"), y);
        return;
    }
    case 37396: LoadFileIFDexifSubjectArea(s, i, order); return;
    default: return;
    }
}

void exifGPS::LoadFileIFDexifSubjectArea(ExifStream& s, qint64 i, int order)
{
    const IfdEntry& e = IFDe_Dir[qsizetype(i)];
    if (e.count == 2) {
        qint64 x = 0;
        qint64 y = 0;
        ByteToShortR(e.offset, order, x, y);
        IFDe.setInt(QStringLiteral("SubjectAreaX"), x);
        IFDe.setInt(QStringLiteral("SubjectAreaY"), y);
        return;
    }
    if (e.count != 3 && e.count != 4)
        return;
    const char* const circle[] = {"SubjectAreaX", "SubjectAreaY", "SubjectAreaD"};
    const char* const rectangle[] = {"SubjectAreaX", "SubjectAreaY", "SubjectAreaW",
                                     "SubjectAreaH"};
    const char* const* keys = e.count == 3 ? circle : rectangle;
    for (qint64 k = 0; k < qint64(e.count); ++k)
        IFDe.setDouble(QLatin1String(keys[k]), ByteToShortE(s, i, 2 * k, order));
}
