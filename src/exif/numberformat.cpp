/*
 * Formats doubles by rounding their shortest decimal digits rather than their binary value,
 * following a small pattern language of '#', '0', '.' and an optional leading '-'. formatNumber
 * parses the pattern and takes digits from decimalDigits. It then rounds half away from zero at
 * the pattern's last fraction place, trims and pads. roundDecimal applies the same rounding and
 * returns a double. safeQuotient and formatQuotient guard division, so a zero denominator or a
 * non-finite result becomes kNonFiniteText.
 */
#include "exif/numberformat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace {

struct Pattern {
    int minWhole = 1;   // the whole part is never empty
    int minFrac = 0;    // '0' fraction positions
    int maxFrac = 0;    // all fraction positions
};

Pattern parsePattern(QStringView pattern)
{
    Pattern p;
    qsizetype i = 0;
    if (i < pattern.size() && pattern[i] == u'-')
        ++i;
    int wholeZeros = 0;
    for (; i < pattern.size() && pattern[i] != u'.'; ++i) {
        if (pattern[i] == u'0')
            ++wholeZeros;
    }
    p.minWhole = std::max(1, wholeZeros);
    if (i < pattern.size())
        ++i;   // the '.'
    for (; i < pattern.size(); ++i) {
        if (pattern[i] == u'0') {
            // A '0' after a '#' still has to show, so every position up to it does.
            p.minFrac = p.maxFrac + 1;
            ++p.maxFrac;
        } else if (pattern[i] == u'#') {
            ++p.maxFrac;
        }
    }
    return p;
}

// The shortest decimal text that reads back as |value|, split at the decimal
// point. Rounding these digits (not the binary value) gives what a reader of
// the number expects: 2.675 is 2.675 to a person, not 2.67499999...
void decimalDigits(double magnitude, std::string& whole, std::string& frac)
{
    char buf[64];
    // Scientific form without a precision yields the shortest digits that read back as the same
    // double, for example 0.0123 as "1.23e-02".
    const auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific);
    const std::string text(buf, res.ptr);
    const auto ePos = text.find('e');
    std::string digits;
    for (std::size_t k = 0; k < ePos; ++k) {
        if (text[k] != '.')
            digits += text[k];
    }
    const int exponent = std::stoi(text.substr(ePos + 1));
    const int pointAt = exponent + 1;   // digits before the decimal point
    // For example, exponent -2 gives pointAt -1: the whole part is empty and frac is "0" + "123" =
    // "0123".
    if (pointAt <= 0) {
        whole.clear();
        frac = std::string(std::size_t(-pointAt), '0') + digits;
    } else if (std::size_t(pointAt) >= digits.size()) {
        // An exponent past the digits pads zeros, so "3e+02" gives the whole part "300".
        whole = digits + std::string(std::size_t(pointAt) - digits.size(), '0');
        frac.clear();
    } else {
        whole = digits.substr(0, std::size_t(pointAt));
        frac = digits.substr(std::size_t(pointAt));
    }
}

// Adds one unit in the last place of whole+frac, carrying leftwards.
void incrementLast(std::string& whole, std::string& frac)
{
    for (auto it = frac.rbegin(); it != frac.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    for (auto it = whole.rbegin(); it != whole.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    // When every place was a nine, a new leading 1 is added. For example, 0.996 at two places
    // (whole empty, frac "996") becomes whole "1", frac "00".
    whole.insert(whole.begin(), '1');
}

void roundHalfAwayFromZero(std::string& whole, std::string& frac, int places)
{
    if (frac.size() <= std::size_t(places))
        return;
    // Only the first dropped digit decides, so exactly 5 rounds away from zero: "675" at two
    // places becomes "68".
    const bool up = frac[std::size_t(places)] >= '5';
    frac.resize(std::size_t(places));
    if (up)
        incrementLast(whole, frac);
}

bool allZero(const std::string& s)
{
    return s.find_first_not_of('0') == std::string::npos;
}

} // namespace

QString formatNumber(double value, QStringView pattern)
{
    if (!std::isfinite(value))
        return kNonFiniteText.toString();
    const Pattern p = parsePattern(pattern);
    std::string whole;
    std::string frac;
    decimalDigits(std::fabs(value), whole, frac);
    roundHalfAwayFromZero(whole, frac, p.maxFrac);

    // Trailing zeros are trimmed down to minFrac, then padded up to it, so "###.0#" shows 8 as
    // "8.0" and 2.50 as "2.5".
    while (frac.size() > std::size_t(p.minFrac) && frac.back() == '0')
        frac.pop_back();
    if (frac.size() < std::size_t(p.minFrac))
        frac.append(std::size_t(p.minFrac) - frac.size(), '0');
    const auto firstSignificant = whole.find_first_not_of('0');
    // Leading zeros are removed, then minWhole pads back, so an empty or zero whole part reads
    // "0".
    whole.erase(0, firstSignificant == std::string::npos ? whole.size() : firstSignificant);
    if (whole.size() < std::size_t(p.minWhole))
        whole.insert(0, std::size_t(p.minWhole) - whole.size(), '0');

    std::string out;
    // A value that rounds to zero gets no sign: -0.004 with "-###.00" reads "0.00".
    if (value < 0 && !(allZero(whole) && allZero(frac)))
        out += '-';
    out += whole;
    if (!frac.empty()) {
        out += '.';
        out += frac;
    }
    return QString::fromLatin1(out.data(), qsizetype(out.size()));
}

double roundDecimal(double value, int places)
{
    if (!std::isfinite(value))
        return value;
    std::string whole;
    std::string frac;
    decimalDigits(std::fabs(value), whole, frac);
    roundHalfAwayFromZero(whole, frac, std::max(0, places));
    std::string text = (value < 0 ? "-" : "") + (whole.empty() ? std::string("0") : whole);
    if (!frac.empty())
        text += "." + frac;
    double out = 0;
    // The rounded text is parsed back, giving the double nearest the rounded decimal.
    std::from_chars(text.data(), text.data() + text.size(), out);
    return out;
}

std::optional<double> safeQuotient(double numerator, double denominator)
{
    // This is tested before dividing, so 0/0 is caught here rather than producing NaN.
    if (denominator == 0.0)
        return std::nullopt;
    const double q = numerator / denominator;
    if (!std::isfinite(q))
        return std::nullopt;
    return q;
}

QString formatQuotient(double numerator, double denominator, QStringView pattern)
{
    const auto q = safeQuotient(numerator, denominator);
    return q ? formatNumber(*q, pattern) : kNonFiniteText.toString();
}
