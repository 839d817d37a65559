/*
 * Builds the texts for GPS directory values from their raw RATIONALs. A triple goes through
 * quotientsOf, which divides each part and sums them into seconds. splitTotal then rounds that
 * total once and splits it back into whole units and seconds. Latitude, longitude, time stamp and
 * destination differ only in the decimal places kept, the ceiling and the patterns. Any zero
 * denominator or non-finite total yields kNonFiniteText and, for a coordinate, no degrees.
 */
#include "exif/gpstext.h"

#include "exif/numberformat.h"

#include <cmath>

namespace {

struct Quotients {
    double first = 0;
    double second = 0;
    double third = 0;
    double totalSeconds = 0;   // first as hours or degrees, second as minutes
};

// The three quotients, or nothing when one of them has no number. The parts
// are unsigned in the file, so the total is never negative.
std::optional<Quotients> quotientsOf(const GpsTriple& t)
{
    const auto a = safeQuotient(t[0].num, t[0].den);
    const auto b = safeQuotient(t[1].num, t[1].den);
    const auto c = safeQuotient(t[2].num, t[2].den);
    if (!a || !b || !c)
        return std::nullopt;
    // For example, 35/1, 40/1 and 1234/100 give 35*3600 + 40*60 + 12.34 = 128412.34.
    const double total = *a * 3600.0 + *b * 60.0 + *c;
    if (!std::isfinite(total) || total < 0)
        return std::nullopt;
    return Quotients{*a, *b, *c, total};
}

struct Split {
    qint64 first = 0;    // degrees or hours
    qint64 minutes = 0;
    double seconds = 0;
};

// Rounding the total, not the seconds alone, folds fractional degrees and
// minutes down and carries a rounding up to 60 seconds into the minutes.
std::optional<Split> splitTotal(double totalSeconds, int places, qint64 ceilingSeconds = 0)
{
    qint64 scale = 1;
    for (int k = 0; k < places; ++k)
        scale *= 10;
    // roundDecimal rounds the decimal digits first, so 12.345 seconds becomes 12.35 before
    // scaling. units then counts hundredths (places 2) or whole seconds (places 0).
    const double units = std::round(roundDecimal(totalSeconds, places) * double(scale));
    if (!(units < 9007199254740992.0))   // beyond exact integers in a double
        return std::nullopt;
    qint64 u = qint64(units);
    // A clock just before midnight must not round to the next day.
    if (ceilingSeconds > 0 && totalSeconds < double(ceilingSeconds) && u >= ceilingSeconds * scale)
        u = ceilingSeconds * scale - 1;
    const qint64 perMinute = 60 * scale;
    // With places 2, 0°59'59.996" totals 3599.996 and rounds to 360000 hundredths. That splits
    // into 1 degree, 0 minutes and 0 seconds, so the text never shows 60 seconds.
    return Split{u / (60 * perMinute), (u / perMinute) % 60, double(u % perMinute) / double(scale)};
}

GpsCoordinate coordinateText(const GpsTriple& dms, Hemisphere hemisphere, QStringView positiveWord,
                             QStringView negativeWord, QStringView degreePattern)
{
    const auto q = quotientsOf(dms);
    const auto split = q ? splitTotal(q->totalSeconds, 2) : std::nullopt;
    // A failed split gives the fixed text and no degrees at all.
    if (!split)
        return {kNonFiniteText.toString(), std::nullopt};
    QString text;
    if (hemisphere == Hemisphere::Positive)
        text += positiveWord;
    else if (hemisphere == Hemisphere::Negative)
        text += negativeWord;
    text += formatNumber(double(split->first), degreePattern) + u'度'
            + formatNumber(double(split->minutes), u"##") + u'分'
            + formatNumber(split->seconds, u"##.##") + u'秒';
    const double sign = hemisphere == Hemisphere::Negative ? -1.0 : 1.0;
    // The signed degrees come from the unrounded quotients, so they keep full precision while the
    // text shows rounded seconds.
    const double degrees = (q->second / 60.0 + q->first + q->third / 3600.0) * sign;
    return {text, degrees};
}

} // namespace

Hemisphere hemisphereOf(QStringView ref, QChar positiveLetter, QChar negativeLetter)
{
    // The whole ref is compared, so only a one-character ref can match; "North" or an empty ref
    // gives Unknown.
    if (ref.compare(QStringView(&positiveLetter, 1), Qt::CaseInsensitive) == 0)
        return Hemisphere::Positive;
    if (ref.compare(QStringView(&negativeLetter, 1), Qt::CaseInsensitive) == 0)
        return Hemisphere::Negative;
    return Hemisphere::Unknown;
}

GpsCoordinate latitudeText(const GpsTriple& dms, Hemisphere hemisphere)
{
    return coordinateText(dms, hemisphere, u"北緯", u"南緯", u"##");
}

GpsCoordinate longitudeText(const GpsTriple& dms, Hemisphere hemisphere)
{
    return coordinateText(dms, hemisphere, u"東経", u"西経", u"###");
}

QString altitudeText(GpsRational altitude, bool belowSeaLevel)
{
    const auto q = safeQuotient(altitude.num, altitude.den);
    if (!q)
        return kNonFiniteText.toString();
    // The value is negated before formatting, and "#####" keeps no decimals. So 1234/10 reads "123
    // m", and 1235/10 rounds half away from zero to "124 m".
    return formatNumber(belowSeaLevel ? -*q : *q, u"#####") + QLatin1String(" m");
}

QString timeStampText(const GpsTriple& hms)
{
    const auto q = quotientsOf(hms);
    const auto split = q ? splitTotal(q->totalSeconds, 0, 24 * 3600) : std::nullopt;
    if (!split)
        return kNonFiniteText.toString();
    return formatNumber(double(split->first), u"##") + u':'
           + formatNumber(double(split->minutes), u"##") + u':'
           + formatNumber(split->seconds, u"##");
}

QString destCoordinateText(const GpsTriple& dms)
{
    const auto q = quotientsOf(dms);
    const auto split = q ? splitTotal(q->totalSeconds, 0) : std::nullopt;
    if (!split)
        return kNonFiniteText.toString();
    return formatNumber(double(split->first), u"##") + u'.'
           + formatNumber(double(split->minutes), u"##") + u'.'
           + formatNumber(split->seconds, u"##");
}

QString gpsMeasureText(GpsRational value)
{
    // Trailing zeros are dropped, so 5/2 gives "2.5" and 1/3 gives "0.3333".
    return formatQuotient(value.num, value.den, u"#####.####");
}
