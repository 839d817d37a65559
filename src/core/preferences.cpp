/*
 * Backs the Preferences singleton with the arrays gPref and gPrefS defined here, bounds-checking
 * each read and write by index, and hands defaults, loading and saving to AppInit and PrefStore.
 * The print settings' numbering is mapped onto gPref through printIndex, which Preferences and
 * PrintPrefs share. Stored values reach the screen only when commit() emits changed().
 */
#include "core/preferences.h"

#include "core/appinit.h"
#include "core/conversions.h"
#include "core/prefstore.h"

// The arrays the object owns. Plain arrays so that they are ready before any
// other initialisation and existing readers keep indexing them.
std::array<qint64, Globals::kPrefMax + 1> gPref{};
std::array<QString, Globals::kPrefSMax + 1> gPrefS{};

namespace {

bool inNumbers(int index)
{
    return index >= 0 && index <= Globals::kPrefMax;
}

bool inTexts(int index)
{
    return index >= 0 && index <= Globals::kPrefSMax;
}

} // namespace

Preferences& Preferences::instance()
{
    // Built on first call and kept until the program ends; the private constructor keeps it the
    // one instance.
    static Preferences prefs;
    return prefs;
}

qint64 Preferences::value(int index) const
{
    return inNumbers(index) ? gPref[static_cast<size_t>(index)] : 0;
}

void Preferences::setValue(int index, qint64 value)
{
    if (inNumbers(index))
        gPref[static_cast<size_t>(index)] = value;
}

QString Preferences::text(int index) const
{
    return inTexts(index) ? gPrefS[static_cast<size_t>(index)] : QString();
}

void Preferences::setText(int index, const QString& text)
{
    if (inTexts(index))
        gPrefS[static_cast<size_t>(index)] = text;
}

QColor Preferences::colour(int index) const
{
    // An index outside gPref reads 0, which gives opaque black.
    return Globals::gClrItoC(value(index));
}

int Preferences::printIndex(int k)
{
    // For example, k = 3 gives 63 (prefPrtKeepSetup), k = 7 gives 67 (prefPrtCutMarkClr), k = 32
    // gives 74, and k = 4 gives -1.
    switch (k) {
    case 3:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 11:
    case 12:
    case 13:
        return k + 60;
    case 32:
        return prefPrtAutoRotate;
    case 33:
        return prefPrtNoDialog2nd;
    default:
        return -1;
    }
}

qint64 Preferences::printValue(int k) const
{
    const int index = printIndex(k);
    // An unmapped k reads 0 here, even when a PrintPrefs object holds a value of its own for it.
    return index < 0 ? 0 : value(index);
}

void Preferences::setPrintValue(int k, qint64 value)
{
    const int index = printIndex(k);
    if (index >= 0)
        setValue(index, value);
}

void Preferences::setDefaults(const QColor& highlight)
{
    AppInit::InitPref(highlight);
}

void Preferences::load(const QString& folder)
{
    PrefStore::LoadPref(folder);
}

bool Preferences::save(const QString& folder) const
{
    return PrefStore::SavePref(folder);
}

void Preferences::commit()
{
    emit changed();
}

qint64 PrintPrefs::operator[](int k) const
{
    const int index = Preferences::printIndex(k);
    if (index >= 0)
        return gPref[static_cast<size_t>(index)];
    // Unmapped numbers in 0..50 read this object's own slot; others read 0.
    return k >= 0 && k < kSize ? unused_[static_cast<size_t>(k)] : 0;
}

qint64& PrintPrefs::operator[](int k)
{
    const int index = Preferences::printIndex(k);
    if (index >= 0)
        return gPref[static_cast<size_t>(index)];
    if (k >= 0 && k < kSize)
        return unused_[static_cast<size_t>(k)];
    sink_ = 0;   // outside 0..50: written and forgotten
    return sink_;
}
