/*
 * Moves preference values between the two stores and a Controls snapshot of the dialog. Two tables
 * drive both directions: colour wells by gPref index, and check boxes by store, index and on-rule.
 * load() reads each value through PrefStore::sanitize or a mask and converts lengths to text.
 * save() runs validate() first and writes nothing if it refuses; otherwise it writes every row
 * back and reports whether the volume mode changed. Lengths are kept as integers in 0.1 mm and
 * converted by tenthsToText and textToTenths.
 */
#include "prefs/preftransfer.h"

#include "core/globals.h"
#include "core/prefstore.h"

#include <QRegularExpression>

#include <cmath>

namespace PrefTransfer {

namespace {

// The writable overload. The global index is cast to size_t for std::array, while print is indexed
// with the int as is.
qint64& at(Stores& s, Store store, int index)
{
    return store == Store::Global ? s.global[static_cast<size_t>(index)] : s.print[index];
}

// Binding print as const picks PrintPrefs' const subscript.
qint64 at(const Stores& s, Store store, int index)
{
    const PrintPrefs& print = s.print;
    return store == Store::Global ? s.global[static_cast<size_t>(index)] : print[index];
}

bool isOn(qint64 value, OnRule rule)
{
    // A stored 2 is on under AtLeastOne but off under ExactlyOne.
    return rule == OnRule::ExactlyOne ? value == 1 : value >= 1;
}

// pPref indices of the print preferences the dialog edits.
enum PrintIndex : int {
    pKeepSetup = 3,
    pCutMarks = 5,
    pCutMarkAdj = 6,
    pForceBottom = 8,
    pBottomMargin = 9,
    pDefaultArea = 11,
    pResolution = 12,
    pShowFrame = 13,
    pAutoRotate = 32,
    pNoDialog2nd = 33,
};

// Leaves saved false, so a refusal is never mistaken for success.
SaveResult refuse(const char* control, const QString& message, const QString& explanation)
{
    SaveResult r;
    r.control = QString::fromLatin1(control);
    r.message = message;
    r.explanation = explanation;
    return r;
}

// Checks the two length fields. A field counts only while its box is ticked
// and only once the user has changed its text: a stored value, in range or
// not, comes back as it was and never blocks a save.
std::optional<SaveResult> validate(const Controls& c, qint64& margin, qint64& adjust)
{
    // QMap::value gives false for a missing name, so an absent box counts as unticked.
    if (c.checks.value(QStringLiteral("CheckBox11")) && c.bottomMargin != c.bottomMarginOpened) {
        const auto v = textToTenths(c.bottomMargin, 0, kBottomMarginMax);
        if (!v)
            return refuse("TextField1", QStringLiteral("下余白値は、0.0から50.0までの数値で入力して下さい。"),
                          QStringLiteral("0.1mm単位まで有効です。"));
        // The out-parameters change only for an edited, valid field; otherwise they keep the
        // caller's starting value.
        margin = *v;
    }
    if (c.checks.value(QStringLiteral("CheckBox16")) && c.cutMarkAdjust != c.cutMarkAdjustOpened) {
        const auto v = textToTenths(c.cutMarkAdjust, -kCutMarkAdjustMax, kCutMarkAdjustMax);
        if (!v)
            return refuse("TextField2",
                          QStringLiteral("トンボ位置の微調整は、-99.9から99.9までの数値で入力して下さい。"),
                          QStringLiteral("0.1mm単位まで有効です。正の値でトンボが下に移動します。"));
        adjust = *v;
    }
    return std::nullopt;
}

} // namespace

// Runs the same checks as save() but throws away the parsed values.
std::optional<SaveResult> check(const Controls& controls)
{
    qint64 margin = 0;
    qint64 adjust = 0;
    return validate(controls, margin, adjust);
}

const std::vector<ColourRow>& colourRows()
{
    // Load and save both walk this order: Canvas4, 1, 2, 3.
    static const std::vector<ColourRow> rows{
        {"Canvas4", prefLsClr},
        {"Canvas1", prefBkClr},
        {"Canvas2", prefSeClr},
        {"Canvas3", prefGxClr},
    };
    return rows;
}

const std::vector<CheckRow>& checkRows()
{
    using R = OnRule;
    // CheckBox5 is the only expert-only row. It and CheckBox16 use ExactlyOne.
    static const std::vector<CheckRow> rows{
        {"CheckBox2", Store::Global, prefMarkGxFolder, R::AtLeastOne, false},
        {"CheckBox3", Store::Global, prefExifRotate, R::AtLeastOne, false},
        {"CheckBox6", Store::Global, prefNoThumb, R::AtLeastOne, false},
        {"CheckBox18", Store::Global, prefPlainImages, R::AtLeastOne, false},
        {"CheckBox10", Store::Global, prefShowExtn, R::AtLeastOne, false},
        {"CheckBox8", Store::Global, prefCamAutoSelect, R::AtLeastOne, false},
        {"CheckBox9", Store::Global, prefCamEject, R::AtLeastOne, false},
        {"CheckBox14", Store::Print, pShowFrame, R::AtLeastOne, false},
        {"CheckBox15", Store::Print, pAutoRotate, R::AtLeastOne, false},
        {"CheckBox11", Store::Print, pForceBottom, R::AtLeastOne, false},
        {"CheckBox12", Store::Print, pNoDialog2nd, R::AtLeastOne, false},
        {"CheckBox13", Store::Print, pKeepSetup, R::AtLeastOne, false},
        {"CheckBox1", Store::Global, prefBeep, R::AtLeastOne, false},
        {"CheckBox5", Store::Global, prefKeepExpert, R::ExactlyOne, true},
        {"CheckBox16", Store::Print, pCutMarks, R::ExactlyOne, false},
    };
    return rows;
}

int shownAreaRow(qint64 stored)
{
    // Used for both load and save, so the row read from the pop-up is sanitized too.
    return int(PrefStore::sanitize(prefPrtDefaultArea, stored));
}

Controls load(const Stores& stores, bool expert)
{
    const Stores& s = stores;
    const PrintPrefs& print = s.print;
    Controls c;
    for (const ColourRow& r : colourRows())
        c.colours.insert(QString::fromLatin1(r.control), s.global[static_cast<size_t>(r.index)] & 0xFFFFFF);
    for (const CheckRow& r : checkRows()) {
        // In a non-expert run CheckBox5 gets no map entry at all.
        if (r.expertOnly && !expert)
            continue;
        c.checks.insert(QString::fromLatin1(r.control), isOn(at(s, r.store, r.index), r.rule));
    }
    c.areaRow = shownAreaRow(print[pDefaultArea]);
    c.bottomMargin = tenthsToText(print[pBottomMargin]);
    // The opened copies let validate() tell an edited field from an untouched one.
    c.bottomMarginOpened = c.bottomMargin;
    // Only a sanitized 1 selects 72 DPI. save() writes back only 1 or 5, so any other stored value
    // becomes 5.
    c.dpi72 = PrefStore::sanitize(prefPrtResolution, print[pResolution]) == 1;
    c.volumeMode = int(PrefStore::sanitize(prefVolumeMode, s.global[prefVolumeMode]));
    c.cutMarkAdjust = tenthsToText(print[pCutMarkAdj]);
    c.cutMarkAdjustOpened = c.cutMarkAdjust;
    return c;
}

SaveResult save(const Controls& c, Stores s, bool expert)
{
    // Starting from the stored values means an untouched field writes back exactly what was
    // stored, even when that value is out of range.
    qint64 margin = s.print[pBottomMargin];
    qint64 adjust = s.print[pCutMarkAdj];
    if (auto refused = validate(c, margin, adjust))
        return *refused;

    for (const ColourRow& r : colourRows())
        s.global[static_cast<size_t>(r.index)] = c.colours.value(QString::fromLatin1(r.control)) & 0xFFFFFF;
    for (const CheckRow& r : checkRows()) {
        if (r.expertOnly && !expert)
            continue;
        // Expert-only rows skipped above keep their stored value; a missing name writes 0.
        at(s, r.store, r.index) = c.checks.value(QString::fromLatin1(r.control)) ? 1 : 0;
    }
    s.print[pDefaultArea] = shownAreaRow(c.areaRow);
    s.print[pBottomMargin] = margin;
    s.print[pCutMarkAdj] = adjust;
    s.print[pResolution] = c.dpi72 ? 1 : 5;

    SaveResult r;
    r.saved = true;
    // Sanitized before comparing, so volumeModeChanged is set only when the stored value actually
    // differs.
    const int mode = int(PrefStore::sanitize(prefVolumeMode, c.volumeMode));
    if (s.global[prefVolumeMode] != mode) {
        s.global[prefVolumeMode] = mode;
        r.volumeModeChanged = true;
    }
    return r;
}

QString tenthsToText(qint64 tenths)
{
    // Division truncates toward zero. -15 splits into whole -1 and tenth -5, giving "-1.5". -5
    // gives whole 0, which is why the sign comes from tenths rather than from whole: "-0.5".
    const qint64 whole = tenths / 10;
    const qint64 tenth = tenths % 10;
    const QString sign = tenths < 0 ? QStringLiteral("-") : QString();
    return sign + QString::number(std::llabs(whole)) + QLatin1Char('.')
        + QString::number(std::llabs(tenth));
}

std::optional<qint64> textToTenths(const QString& text, qint64 minTenths, qint64 maxTenths)
{
    // Full-width digits, sign and point from a Japanese input method.
    const QString t = text.normalized(QString::NormalizationForm_KC).trimmed();
    // Accepts an optional sign, up to six digits, then an optional point with at most one digit.
    // "5.", ".5" and "-.5" pass; "1.25" fails, and "" or "-" fail the empty-capture test below.
    static const QRegularExpression number(QStringLiteral("^([+-]?)(\\d{0,6})(?:\\.(\\d)?)?$"));
    const QRegularExpressionMatch m = number.match(t);
    if (!m.hasMatch() || (m.captured(2).isEmpty() && m.captured(3).isEmpty()))
        return std::nullopt;
    // An empty capture converts to 0: "12.3" gives 123 and ".5" gives 5.
    qint64 v = m.captured(2).toLongLong() * 10 + m.captured(3).toLongLong();
    if (m.captured(1) == QLatin1String("-"))
        v = -v;
    // Both bounds are inclusive. For the margin, 50.0 (500) passes and 50.1 (501) is refused.
    if (v < minTenths || v > maxTenths)
        return std::nullopt;
    return v;
}

} // namespace PrefTransfer
