/*
 * Turns values from Exif dictionaries into the texts both views share. The readers (storedText,
 * storedRational, codeText, quotientText, pixelSizeOf) test their keys first and return nothing
 * when one is absent. A present value goes either to a code table, searched by lookup, or to a
 * quotient function built on safeQuotient and formatNumber. A zero denominator or non-finite
 * quotient becomes kNonFiniteText, which decorated then leaves without prefix or suffix.
 */
#include "exif/exiftexts.h"

#include "exif/numberformat.h"

#include <array>
#include <cmath>
#include <span>

namespace ExifTexts {

namespace {

// One code table row: the raw code and its text, a view of a string literal, so the table owns no
// strings.
struct CodeText {
    qint64 code;
    QStringView text;
};

// A linear scan that returns the first row whose code matches. An unlisted code gets the fallback
// text, so the tables need no sentinel row.
QString lookup(std::span<const CodeText> table, qint64 code, QStringView otherwise)
{
    for (const CodeText& row : table) {
        if (row.code == code)
            return row.text.toString();
    }
    return otherwise.toString();
}

constexpr QStringView kUnknown = u"不明";

constexpr std::array<CodeText, 9> kExposurePrograms{{
    {0, u"未定義"},
    {1, u"マニュアル"},
    {2, u"ノーマルプログラム"},
    {3, u"露出優先"},
    {4, u"シャッター優先"},
    {5, u"creative プログラム"},
    {6, u"action プログラム"},
    {7, u"ポートレイトモード"},
    {8, u"ランズケープモード"},
}};

// In the order of the Exif standard's list of flash values.
constexpr std::array<CodeText, 22> kFlashes{{
    {0, u"非発光"},
    {1, u"発光"},
    {5, u"発光, リターン非検出"},
    {7, u"発光, リターン検出"},
    {9, u"強制発光"},
    {13, u"強制発光, リターン非検出"},
    {15, u"強制発光, リターン検出"},
    {16, u"強制非発光"},
    {24, u"オート非発光"},
    {25, u"オート発光"},
    {29, u"オート発光, リターン非検出"},
    {31, u"オート発光, リターン検出"},
    {32, u"機能なし"},
    {65, u"発光, 赤目"},
    {69, u"発光, 赤目, リターン非検出"},
    {71, u"発光, 赤目, リターン検出"},
    {73, u"強制発光, 赤目"},
    {77, u"強制発光, 赤目, リターン非検出"},
    {79, u"強制発光, 赤目, リターン検出"},
    {89, u"オート発光, 赤目"},
    {93, u"オート発光, 赤目, リターン非検出"},
    {95, u"オート発光, 赤目, リターン検出"},
}};

constexpr std::array<CodeText, 8> kMeteringModes{{
    {0, u"不明"},
    {1, u"平均"},
    {2, u"中央重点"},
    {3, u"スポット"},
    {4, u"マルチスポット"},
    {5, u"分割測光"},
    {6, u"部分測光"},
    {255, u"その他"},
}};

constexpr std::array<CodeText, 20> kLightSources{{
    {0, u"不明"},
    {1, u"昼光"},
    {2, u"蛍光灯_"},
    {3, u"タングステン"},
    {4, u"フラッシュ"},
    {9, u"晴れ"},
    {10, u"曇り"},
    {11, u"日陰"},
    {12, u"Daylight 蛍光灯"},
    {13, u"Day white 蛍光灯"},
    {14, u"Cool white 蛍光灯"},
    {15, u"White 蛍光灯"},
    {17, u"標準光 A"},
    {18, u"標準光 B"},
    {19, u"標準光 C"},
    {20, u"D55"},
    {21, u"D65"},
    {22, u"D75"},
    {23, u"D50"},
    {255, u"その他"},
}};

// Doubles that reach the listings are whole numbers; a fraction, should one
// ever be stored, keeps up to ten places rather than being rounded away.
constexpr QStringView kPlainPattern = u"#.##########";

// Whole numbers of a quotient as text; the range check keeps the conversion
// to an integer defined.
QString integerText(double whole)
{
    // 9.0e18 lies below qint64's largest value of about 9.22e18, so the cast that follows cannot
    // overflow.
    if (!std::isfinite(whole) || std::fabs(whole) >= 9.0e18)
        return kNonFiniteText.toString();
    return QString::number(qint64(whole));
}

} // namespace

void appendLine(QString& block, QStringView label, const std::optional<QString>& value)
{
    block += label;
    // An absent value prints kMissing, so each label still gets its line when the tag is missing.
    block += value ? QStringView(*value) : kMissing;
    block += kLineEnd;
}

QString exposureProgramText(qint64 code) { return lookup(kExposurePrograms, code, kUnknown); }
QString flashText(qint64 code) { return lookup(kFlashes, code, kUnknown); }
QString meteringModeText(qint64 code) { return lookup(kMeteringModes, code, kUnknown); }
QString lightSourceText(qint64 code) { return lookup(kLightSources, code, u""); }

QString valueText(const QVariant& value)
{
    // Floating values go through formatNumber, so they never print in exponent form. For example,
    // 0.5 gives "0.5" and 300.0 gives "300".
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return formatNumber(value.toDouble(), kPlainPattern);
    case QMetaType::QString:
        return value.toString();
    default:
        break;
    }
    // Other types print as digits when they convert to an integer; anything else falls back to
    // toString.
    bool ok = false;
    const qint64 whole = value.toLongLong(&ok);
    return ok ? QString::number(whole) : value.toString();
}

std::optional<QString> storedText(const ExifDict& dict, const QString& key)
{
    if (!dict.hasKey(key))
        return std::nullopt;
    return valueText(dict.value(key));
}

std::optional<Rational> storedRational(const ExifDict& dict, const QString& name)
{
    // A rational tag lives under two keys; for example, FNumber is stored as FNumberA and
    // FNumberB.
    const QString num = name + u'A';
    const QString den = name + u'B';
    if (!dict.hasKey(num) || !dict.hasKey(den))
        return std::nullopt;
    return Rational{dict.doubleValue(num), dict.doubleValue(den)};
}

std::optional<QString> fractionText(const ExifDict& dict, const QString& name)
{
    const QString num = name + u'A';
    const QString den = name + u'B';
    if (!dict.hasKey(num) || !dict.hasKey(den))
        return std::nullopt;
    return valueText(dict.value(num)) + u'/' + valueText(dict.value(den));
}

std::optional<QString> isoSpeedText(const ExifDict& dict)
{
    // The M key wins, so a tag with several values reads kNotShown even when ISOSpeedRatings is
    // also present.
    if (dict.hasKey(QStringLiteral("ISOSpeedRatingsM")))
        return kNotShown.toString();
    return storedText(dict, QStringLiteral("ISOSpeedRatings"));
}

std::optional<QString> isoFirstText(const ExifDict& dict)
{
    // The reader keeps the first of several values under the "M" key.
    if (auto first = storedText(dict, QStringLiteral("ISOSpeedRatingsM")))
        return first;
    return storedText(dict, QStringLiteral("ISOSpeedRatings"));
}

QString dateText(const QString& exifDate)
{
    QString text = exifDate;
    // With fewer than two colons the loop stops early and leaves the rest of the text as it is.
    for (int n = 0; n < 2; ++n) {
        const qsizetype colon = text.indexOf(u':');
        if (colon < 0)
            break;
        text[colon] = u'/';
    }
    return text;
}

std::optional<QString> shootingDateText(const ExifDict& ifd0, const ExifDict& ifde)
{
    auto date = storedText(ifde, QStringLiteral("DateTimeOriginal"));
    if (!date)
        date = storedText(ifd0, QStringLiteral("DateTime"));
    // When both dates are absent the result is nothing, not kMissing; the caller decides how to
    // show that.
    return date ? std::optional<QString>(dateText(*date)) : std::nullopt;
}

QString wholeQuotientText(const Rational& r)
{
    const auto q = safeQuotient(r.numerator, r.denominator);
    // trunc cuts toward zero, so 72/1 gives "72" and 299/2 gives "149".
    return q ? integerText(std::trunc(*q)) : kNonFiniteText.toString();
}

QString floorQuotientText(const Rational& r)
{
    const auto q = safeQuotient(r.numerator, r.denominator);
    // floor rounds down, so 5/2 gives "2" and -5/2 gives "-3", where trunc would give "-2".
    return q ? integerText(std::floor(*q)) : kNonFiniteText.toString();
}

QString fNumberText(const Rational& r) { return formatQuotient(r.numerator, r.denominator, u"###.0"); }
QString maxApertureText(const Rational& r)
{
    const auto apex = safeQuotient(r.numerator, r.denominator);
    // The quotient is an APEX value. A huge APEX makes exp2 overflow to infinity, which the next
    // check maps to the fixed text. For example, 5/1 gives 2^2.5 ≈ 5.657, shown as "5.66".
    const double f = apex ? std::exp2(*apex / 2.0) : 0.0;
    if (!apex || !std::isfinite(f))
        return kNonFiniteText.toString();
    return formatNumber(f, u"###.0#");
}
// The pattern's leading '-' adds no sign; the sign comes from the value, so -4/3 gives "-1.33".
QString exposureBiasText(const Rational& r) { return formatQuotient(r.numerator, r.denominator, u"-###.00"); }

QString focalLengthText(const Rational& r)
{
    // This is tested here so that " mm" never follows the fixed text.
    if (!safeQuotient(r.numerator, r.denominator))
        return kNonFiniteText.toString();
    return formatQuotient(r.numerator, r.denominator, u"###.##") + QStringLiteral(" mm");
}

QString exposureTimeText(const Rational& r)
{
    const auto seconds = safeQuotient(r.numerator, r.denominator);
    // A zero or negative time has no reciprocal to show, so it reads the fixed text.
    if (!seconds || *seconds <= 0.0)
        return kNonFiniteText.toString();
    if (*seconds >= 0.3)
        return formatNumber(*seconds, u"###.#") + u'秒';
    // For example, 1/250 s gives 1/0.004 = 250, so "1/250"; 0.29 s gives 1/0.29 ≈ 3.45, rounded to
    // "1/3".
    return QStringLiteral("1/") + integerText(std::round(1.0 / *seconds));
}

QString pixelSizeText(const QVariant& width, const QVariant& height)
{
    return valueText(width) + QStringLiteral(" x ") + valueText(height);
}

std::optional<QString> codeText(const ExifDict& dict, const QString& key, CodeRender render)
{
    // Codes are read through intValue, so a table matches the integer the dictionary yields.
    return dict.hasKey(key) ? std::optional<QString>(render(dict.intValue(key))) : std::nullopt;
}

std::optional<QString> quotientText(const ExifDict& dict, const QString& name, QuotientRender render)
{
    const auto r = storedRational(dict, name);
    return r ? std::optional<QString>(render(*r)) : std::nullopt;
}

std::optional<QString> pixelSizeOf(const ExifDict& ifde)
{
    const QString width = QStringLiteral("PixelXDimension");
    const QString height = QStringLiteral("PixelYDimension");
    if (!ifde.hasKey(width) || !ifde.hasKey(height))
        return std::nullopt;
    return pixelSizeText(ifde.value(width), ifde.value(height));
}

std::optional<QString> decorated(QStringView prefix, const std::optional<QString>& value, QStringView suffix)
{
    // An absent value stays absent and kNonFiniteText passes unchanged; only a real number gets
    // the prefix and suffix.
    if (!value || *value == kNonFiniteText)
        return value;
    return prefix.toString() + *value + suffix.toString();
}

} // namespace ExifTexts
