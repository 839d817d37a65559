// GPS directory: raw numerators and denominators under "A"/"B" (numbered 1
// to 3 for three-part values) and, beside them, the texts the windows show.
#include "exif/exifgps.h"

#include "exif/gpstext.h"

#include <iterator>

namespace {

enum class Form {
    Letter,       // one-character reference, from the value field's first byte
    ByteNumber,   // the altitude reference: first byte as a number
    Digits,       // version: the value field's four bytes as decimal digits
    Ascii,
    Latitude,
    Longitude,
    Altitude,
    Measure,      // one RATIONAL with its text
    TimeStamp,
    DestCoordinate,
};

struct Row {
    const char* name;
    Form form;
};

// Indexed by tag number, 0 to 26.
constexpr Row kRows[] = {
    {"VersionID", Form::Digits},          {"LatitudeRef", Form::Letter},
    {"Latitude", Form::Latitude},         {"LongitudeRef", Form::Letter},
    {"Longitude", Form::Longitude},       {"AltitudeRef", Form::ByteNumber},
    {"Altitude", Form::Altitude},         {"TimeStamp", Form::TimeStamp},
    {"Satellites", Form::Ascii},          {"Status", Form::Letter},
    {"MeasureMode", Form::Letter},        {"DOP", Form::Measure},
    {"SpeedRef", Form::Letter},           {"Speed", Form::Measure},
    {"TrackRef", Form::Letter},           {"Track", Form::Measure},
    {"ImgDirectionRef", Form::Letter},    {"ImgDirection", Form::Measure},
    {"MapDatum", Form::Ascii},            {"DestLatitudeRef", Form::Letter},
    {"DestLatitude", Form::DestCoordinate}, {"DestLongitudeRef", Form::Letter},
    {"DestLongitude", Form::DestCoordinate}, {"DestBearingRef", Form::Letter},
    {"DestBearing", Form::Measure},       {"DestDistanceRef", Form::Letter},
    {"DestDistance", Form::Measure},
};

const Row* rowFor(quint16 tag)
{
    return tag < std::size(kRows) ? &kRows[tag] : nullptr;
}

bool isReference(quint16 tag)
{
    const Row* row = rowFor(tag);
    return row && (row->form == Form::Letter || row->form == Form::ByteNumber);
}

// Reads a RATIONAL through `readLong` (delta -> unsigned 32-bit number) and
// stores its parts under stem + "A" and stem + "B".
template <class ReadLong>
GpsRational storePair(ExifDict& dict, const QString& stem, qint64 delta, ReadLong readLong)
{
    const GpsRational r{readLong(delta), readLong(delta + 4)};
    dict.setDouble(stem + u'A', r.num);
    dict.setDouble(stem + u'B', r.den);
    return r;
}

template <class ReadLong>
GpsTriple storeTriple(ExifDict& dict, const QString& stem, ReadLong readLong)
{
    GpsTriple t;
    for (int k = 0; k < 3; ++k)
        t[std::size_t(k)] = storePair(dict, stem + QChar(u'1' + k), 8 * k, readLong);
    return t;
}

void storeCoordinate(ExifDict& dict, const QString& stem, const GpsCoordinate& c)
{
    dict.setString(stem, c.text);
    // An undefined position is not a number a caller could place on a map.
    if (c.degrees)
        dict.setDouble(stem + u'2', *c.degrees);
}

} // namespace

void exifGPS::LoadFileIFDGPS(ExifStream& s, int order)
{
    // References first: the hemisphere and the altitude's sign must not
    // depend on whether a reference entry comes before its value.
    for (qint64 i = 0; i < IFDg_Dir.size(); ++i) {
        if (isReference(IFDg_Dir[qsizetype(i)].tag))
            LoadFileIFDGPSEntry(s, i, order);
    }
    for (qint64 i = 0; i < IFDg_Dir.size(); ++i) {
        if (!isReference(IFDg_Dir[qsizetype(i)].tag))
            LoadFileIFDGPSEntry(s, i, order);
    }
}

void exifGPS::LoadFileIFDGPSEntry(ExifStream& s, qint64 i, int order)
{
    const IfdEntry& e = IFDg_Dir[qsizetype(i)];
    const Row* row = rowFor(e.tag);
    if (!row)
        return;
    const QString name = QLatin1String(row->name);
    const auto readLong = [&](qint64 delta) { return ByteToLongG(s, i, delta, order); };
    switch (row->form) {
    case Form::Letter:
        IFDg.setString(name, QString(QChar(char16_t(ByteToChar(e.offset, order)))));
        return;
    case Form::ByteNumber: IFDg.setDouble(name, double(ByteToChar(e.offset, order))); return;
    case Form::Digits: IFDg.setInt(name, ByteToLong(e.offset, order)); return;
    case Form::Ascii: IFDg.setString(name, ByteToASCIIg(s, i)); return;
    case Form::Latitude: LoadFileIFDGPSLatitude(s, i, order); return;
    case Form::Longitude: LoadFileIFDGPSLongitude(s, i, order); return;
    case Form::Altitude: {
        const GpsRational a = storePair(IFDg, name, 0, readLong);
        const bool below = IFDg.hasKey(QStringLiteral("AltitudeRef"))
                           && IFDg.doubleValue(QStringLiteral("AltitudeRef")) == 1.0;
        IFDg.setString(name, altitudeText(a, below));
        return;
    }
    case Form::Measure: IFDg.setString(name, gpsMeasureText(storePair(IFDg, name, 0, readLong))); return;
    case Form::TimeStamp: IFDg.setString(name, timeStampText(storeTriple(IFDg, name, readLong))); return;
    case Form::DestCoordinate:
        IFDg.setString(name, destCoordinateText(storeTriple(IFDg, name, readLong)));
        return;
    }
}

void exifGPS::LoadFileIFDGPSLatitude(ExifStream& s, qint64 index, int order)
{
    const QString stem = QStringLiteral("Latitude");
    const GpsTriple dms = storeTriple(IFDg, stem, [&](qint64 delta) {
        return ByteToLongG(s, index, delta, order);
    });
    const Hemisphere h = hemisphereOf(IFDg.stringValue(QStringLiteral("LatitudeRef")), u'N', u'S');
    storeCoordinate(IFDg, stem, latitudeText(dms, h));
}

void exifGPS::LoadFileIFDGPSLongitude(ExifStream& s, qint64 index, int order)
{
    const QString stem = QStringLiteral("Longitude");
    const GpsTriple dms = storeTriple(IFDg, stem, [&](qint64 delta) {
        return ByteToLongG(s, index, delta, order);
    });
    const Hemisphere h = hemisphereOf(IFDg.stringValue(QStringLiteral("LongitudeRef")), u'E', u'W');
    storeCoordinate(IFDg, stem, longitudeText(dms, h));
}
