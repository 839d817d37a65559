#pragma once
// Texts of the GPS directory's values: position, altitude, time stamp and
// destination. Pure functions of the numbers read from the file, so the
// decoder, the tests and any later caller agree on every character.

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

// One RATIONAL as read: numerator and denominator, unreduced.
struct GpsRational {
    double num = 0;
    double den = 0;
};

// Degrees, minutes, seconds (or hours, minutes, seconds) as three RATIONALs.
using GpsTriple = std::array<GpsRational, 3>;

// What a reference letter says about the sign of a coordinate.
enum class Hemisphere { Unknown, Positive, Negative };

// The reference letter compared without regard to case: the positive letter
// ("N", "E") or the negative one ("S", "W"); anything else, an empty
// reference entry included, says nothing.
Hemisphere hemisphereOf(QStringView ref, QChar positiveLetter, QChar negativeLetter);

struct GpsCoordinate {
    QString text;                   // e.g. "北緯35度40分12.34秒"
    std::optional<double> degrees;  // signed decimal degrees; none when undefined
};

// Latitude and longitude: every fraction of a degree or minute is carried
// down, the seconds are rounded to two places first and a rounding that
// reaches 60 carries up, so the text shows the position the numbers hold and
// never "60秒". An unknown hemisphere gives no word and a positive value.
GpsCoordinate latitudeText(const GpsTriple& dms, Hemisphere hemisphere);
GpsCoordinate longitudeText(const GpsTriple& dms, Hemisphere hemisphere);

// Whole metres and " m"; "-" in front when the reference says below sea level.
QString altitudeText(GpsRational altitude, bool belowSeaLevel);

// "h:m:s" without padding, seconds rounded with carry; never "23:59:60".
QString timeStampText(const GpsTriple& hms);

// Destination coordinate as "d.m.s", whole seconds, carried like the position.
QString destCoordinateText(const GpsTriple& dms);

// A single RATIONAL with up to four decimals (DOP, speed, track, bearing, ...).
QString gpsMeasureText(GpsRational value);
