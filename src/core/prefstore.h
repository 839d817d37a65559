#pragma once
// Reading the preferences files over the defaults at start-up and writing
// "pref2" at shut-down. A file that is not well formed is ignored whole.

#include <QString>
#include <QtGlobal>

namespace PrefStore {

// The value a stored entry may take, the one rule that the load, the
// preferences dialog and the other readers share: colours keep their low
// 24 bits, a choice (page, volume mode, resolution, default print area)
// outside its set is the preference's default, prefCount outside 1..100 is
// 100, the count of picture-type lists is clamped to 0..50, on/off
// preferences become 0 or 1.
qint64 sanitize(int index, qint64 value);

// Creates the folder when it is missing (and reads nothing); otherwise reads
// "pref2", or the legacy "pref" while "pref2" does not exist.
void LoadPref(const QString& folder);

// Reads "pref2" over gPref and gPrefS. Returns false when the file was
// ignored (missing, unreadable or not well formed); nothing changes then.
bool LoadPref2(const QString& filePath);

// Reads the legacy file: its strings and nine print preferences.
bool LoadPref1(const QString& filePath);

// Writes "pref2" atomically, creating the folder when it is missing.
// Returns false (and leaves any earlier file intact) when that fails.
bool SavePref(const QString& folder);

} // namespace PrefStore
