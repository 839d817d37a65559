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
// "**" when the ISO tag held several values, else its one value (listings).
std::optional<QString> isoSpeedText(const ExifDict& dict);
// The ISO speed a summary shows: the one value, or the first of several.
std::optional<QString> isoFirstText(const ExifDict& dict);

// Exif date "2003:05:12 10:20:30" -> "2003/05/12 10:20:30": the first two
// colons only, so the time keeps its own.
QString dateText(const QString& exifDate);
// When the picture was taken, as dateText: the Exif sub-directory's
// DateTimeOriginal, else IFD0's DateTime, which editing programs rewrite.
std::optional<QString> shootingDateText(const ExifDict& ifd0, const ExifDict& ifde);

// Quotient texts. A zero denominator or a non-finite quotient gives the
// house's fixed text and never reaches an integer conversion.
QString wholeQuotientText(const Rational& r);     // resolution: fraction cut off
QString floorQuotientText(const Rational& r);     // compressed bits per pixel
QString fNumberText(const Rational& r);           // "2.8", "8.0"
// The lens's widest aperture is stored on the APEX scale: f = 2^(APEX / 2).
QString maxApertureText(const Rational& r);       // 297/100 -> "2.8", 6/1 -> "8.0"
QString exposureBiasText(const Rational& r);      // "-1.33", "1.33", "0.00"
QString focalLengthText(const Rational& r);       // "4.5 mm"
// Below 0.3 s "1/" and the rounded reciprocal ("1/250"); from 0.3 s up in
// seconds ("0.4秒", "1秒", "2.5秒"), where "1/n" would read 0.8 s as "1/1".
QString exposureTimeText(const Rational& r);
// "4000 x 3000"
QString pixelSizeText(const QVariant& width, const QVariant& height);

// Rows read from a dictionary: nothing when a key is absent, keys tested
// before they are read.
using CodeRender = QString (*)(qint64);
using QuotientRender = QString (*)(const Rational&);
std::optional<QString> codeText(const ExifDict& dict, const QString& key, CodeRender render);
std::optional<QString> quotientText(const ExifDict& dict, const QString& name, QuotientRender render);
// PixelXDimension x PixelYDimension of the Exif sub-directory.
std::optional<QString> pixelSizeOf(const ExifDict& ifde);
// prefix + value + suffix; a value without a number reads the fixed text
// alone, so "F " never stands before it.
std::optional<QString> decorated(QStringView prefix, const std::optional<QString>& value,
                                 QStringView suffix = {});

} // namespace ExifTexts
