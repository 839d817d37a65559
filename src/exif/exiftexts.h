#pragma once
// Texts shared by every view of decoded Exif data: the plain-text blocks of
// exifGPS::GetInfo and the Exif information window. One table per coded tag
// and one function per derived value, so the same code or quotient reads the
// same wherever it is shown. Prefixes that differ between views ("f " in the
// text blocks, "F " in the window) are added by the caller.

#include "exif/exifdict.h"

#include <QString>
#include <QStringView>
#include <QVariant>

#include <optional>

namespace ExifTexts {

// Every line of a text block ends with one carriage return. A constant, so a
// block is the same whether or not the application object has started.
inline constexpr QChar kLineEnd = QChar(u'\r');
// A value whose key is absent.
inline constexpr QStringView kMissing = u"--";
// A tag that is present but whose value is not shown.
inline constexpr QStringView kNotShown = u"**";

// Appends one block line: the label, the value or kMissing, kLineEnd.
void appendLine(QString& block, QStringView label, const std::optional<QString>& value);

// Code tables: the raw Exif code (Flash: bits 0 to 6) to its Japanese text.
QString exposureProgramText(qint64 code);
QString flashText(qint64 code);
QString meteringModeText(qint64 code);
// The empty text for a code the table does not list.
QString lightSourceText(qint64 code);

// A stored value as text: strings unchanged, integers and whole-valued
// doubles as plain digits, never in exponent form.
QString valueText(const QVariant& value);
// valueText of the value under key, nothing when the key is absent.
std::optional<QString> storedText(const ExifDict& dict, const QString& key);

struct Rational {
    double numerator = 0;
    double denominator = 0;
};
// The pair stored under name+"A" and name+"B", nothing unless both are present
// (the numerator key is asked first).
std::optional<Rational> storedRational(const ExifDict& dict, const QString& name);
// "A/B" as stored, neither divided nor reduced; nothing unless both keys exist.
std::optional<QString> fractionText(const ExifDict& dict, const QString& name);
// "**" when the ISO tag held several values, else its one value.
std::optional<QString> isoSpeedText(const ExifDict& dict);

// Exif date "2003:05:12 10:20:30" -> "2003/05/12 10:20:30": the first two
// colons only, so the time keeps its own.
QString dateText(const QString& exifDate);

// Quotient texts. A zero denominator or a non-finite quotient gives the
// house's fixed text and never reaches an integer conversion.
QString wholeQuotientText(const Rational& r);     // resolution: fraction cut off
QString floorQuotientText(const Rational& r);     // compressed bits per pixel
QString fNumberText(const Rational& r);           // "2.8", "8.0"
QString maxApertureText(const Rational& r);       // "3.0", "2.97"
QString exposureBiasText(const Rational& r);      // "-1.33", "1.33", "0.00"
QString focalLengthText(const Rational& r);       // "4.5 mm"
// Up to one second "1/" and the rounded reciprocal ("1/250"); longer times in
// seconds ("2.5秒"), where the reciprocal would round to "1/0".
QString exposureTimeText(const Rational& r);
// "4000 x 3000"
QString pixelSizeText(const QVariant& width, const QVariant& height);

} // namespace ExifTexts
