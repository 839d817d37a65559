#pragma once
// The one number formatter of the program. Every value shown from Exif data
// (exposure, aperture, GPS position, altitude, ...) goes through it, so the
// same number looks the same in every window, text block and dump.
//
// Pattern: an optional leading '-', whole-part positions '#' or '0', then
// optionally '.' and fraction positions, '0' (always shown) before '#'
// (shown only when not zero), e.g. "##", "#####.####", "###.0#", "-###.00".
//   - C locale: '.' is the decimal mark, no digit grouping.
//   - Rounded half away from zero to the pattern's fraction places; the
//     decimal digits rounded are those of the shortest text that reads back
//     as the same double, so 2.675 rounds to 2.68 as a person expects.
//   - The whole part is printed in full, at least "0" (more leading zeros
//     only where the pattern has more '0' whole positions).
//   - A negative value always carries '-' (with or without '-' in the
//     pattern); a value that rounds to zero prints without a sign.
//   - Never exponent form: 1e20 prints as its 21 digits.
//   - A NaN or infinite value prints kNonFiniteText.

#include <QString>
#include <QStringView>

#include <optional>

// The fixed text of a value that has no number: a quotient with a zero
// denominator, an infinity or NaN. Distinct from the missing-value marker
// "--" of the text blocks (the key is absent there) and from "不明" (an
// unknown code), because here the value is present but undefined.
inline constexpr QStringView kNonFiniteText = u"不定";

QString formatNumber(double value, QStringView pattern);

// value rounded half away from zero to the given decimal places, by the same
// decimal rule as formatNumber, so a number split into parts after this
// rounding shows the same digits formatNumber would. Non-finite values come
// back unchanged.
double roundDecimal(double value, int places);

// numerator / denominator, or nothing when the denominator is zero or the
// quotient is not a finite number. Use this before any conversion of a
// quotient to an integer: converting an infinity or NaN is undefined.
std::optional<double> safeQuotient(double numerator, double denominator);

// formatNumber of the quotient, kNonFiniteText when safeQuotient gives nothing.
QString formatQuotient(double numerator, double denominator, QStringView pattern);
