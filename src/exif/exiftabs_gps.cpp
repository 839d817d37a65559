// The GPS page: each tag's numbers as stored, numerator "/" denominator,
// beside each other for the three-part values; nothing is divided.
#include "exif/exiftabs.h"

#include "exif/exiftabrow.h"
#include "exif/exiftexts.h"
#include "exif/numberformat.h"

namespace ExifTabs {

namespace {

// The form decides which keys a row reads and how their numbers are joined.
enum class Form {
    Text,     // the stored value as text
    Number,   // one number, "#####"
    Pair,     // name+"A" "/" name+"B", "#####" each
    Triple,   // name+"1A" "/" name+"1B" ", " ... name+"3B"
    Parts,    // name+"A" "/" name+"B" as stored (DOP)
};

struct GpsRow {
    QStringView name;
    Form form;
};

// Table order is page order: twenty-seven rows, the count the header gives for the GPS page.
constexpr GpsRow kRows[] = {
    {u"VersionID", Form::Text},        {u"LatitudeRef", Form::Text},
    {u"Latitude", Form::Triple},       {u"LongitudeRef", Form::Text},
    {u"Longitude", Form::Triple},      {u"AltitudeRef", Form::Number},
    {u"Altitude", Form::Pair},         {u"TimeStamp", Form::Triple},
    {u"Satellites", Form::Text},       {u"Status", Form::Text},
    {u"MeasureMode", Form::Text},      {u"DOP", Form::Parts},
    {u"SpeedRef", Form::Text},         {u"Speed", Form::Pair},
    {u"TrackRef", Form::Text},         {u"Track", Form::Pair},
    {u"ImgDirectionRef", Form::Text},  {u"ImgDirection", Form::Pair},
    {u"MapDatum", Form::Text},         {u"DestLatitudeRef", Form::Text},
    {u"DestLatitude", Form::Triple},   {u"DestLongitudeRef", Form::Text},
    {u"DestLongitude", Form::Triple},  {u"DestBearingRef", Form::Text},
    {u"DestBearing", Form::Pair},      {u"DestDistanceRef", Form::Text},
    {u"DestDistance", Form::Pair},
};

// The pattern handed to formatNumber for every number on this page.
constexpr QStringView kWhole = u"#####";

std::optional<QString> number(const ExifDict& dict, const QString& key)
{
    if (!dict.hasKey(key))
        return std::nullopt;
    return formatNumber(dict.doubleValue(key), kWhole);
}

// Both parts tested before either is read.
std::optional<QString> pair(const ExifDict& dict, const QString& stem)
{
    const QString num = stem + u'A';
    const QString den = stem + u'B';
    if (!dict.hasKey(num) || !dict.hasKey(den))
        return std::nullopt;
    // Both keys were just found, so number returns a value for each. For example, stem "Altitude"
    // reads AltitudeA and AltitudeB.
    return *number(dict, num) + u'/' + *number(dict, den);
}

std::optional<QString> triple(const ExifDict& dict, const QString& name)
{
    QString text;
    // "Latitude" reads Latitude1A/1B through Latitude3A/3B. One missing pair makes the whole row
    // absent, so a partial value never shows.
    for (const QChar part : {u'1', u'2', u'3'}) {
        const auto p = pair(dict, name + part);
        if (!p)
            return std::nullopt;
        if (!text.isEmpty())
            text += QStringLiteral(", ");
        text += *p;
    }
    return text;
}

std::optional<QString> valueOf(const ExifDict& dict, const GpsRow& row)
{
    const QString name = row.name.toString();
    switch (row.form) {
    case Form::Text: return ExifTexts::storedText(dict, name);
    case Form::Number: return number(dict, name);
    case Form::Pair: return pair(dict, name);
    case Form::Triple: return triple(dict, name);
    case Form::Parts: return ExifTexts::fractionText(dict, name);
    }
    // Reached only by a form value outside the enum.
    return std::nullopt;
}

} // namespace

Rows SelFileExif24(const ExifDict& ifdg, qint64 ifdgMax)
{
    Rows rows;
    // ifdgMax 0 means the file has no GPS directory: the page shows a blank row and a notice row,
    // neither bold.
    if (ifdgMax == 0) {
        rows.append({QString(), QString(), false});
        rows.append({QStringLiteral("GPSデータは"), QStringLiteral("含まれていません。"), false});
        return rows;
    }
    // Every table row is appended, present or not, so row k is always the same tag; only rows with
    // a value are bold.
    for (const GpsRow& row : kRows)
        addRow(rows, row.name, valueOf(ifdg, row));
    return rows;
}

} // namespace ExifTabs
