#pragma once
// Module-wide state shared by every subsystem: the preference arrays, the
// fixed palettes and a few flags set at start-up. Everything is addressed by
// fixed index; the named constants below are the indices other code uses.

#include <QColor>
#include <QString>
#include <QtGlobal>
#include <array>

namespace Globals {

inline constexpr int kPrefMax = 100;      // gPref 0..100
inline constexpr int kPrefSMax = 50;      // gPrefS 0..50
inline constexpr int kClrMax = 30;        // gClr 0..30
inline constexpr int kClrTxtMax = 16;     // gClrTxt 0..16

} // namespace Globals

// The preference arrays are owned by Preferences (core/preferences.h): read
// them here by index; write through the object so the change is followed.
// Numeric preferences (flags 1/0; colours R*65536+G*256+B; print lengths in 0.1 mm).
extern std::array<qint64, Globals::kPrefMax + 1> gPref;
// String preferences; 1..6 are picture-type lists such as "JPEG:jpe;jpeg;jpg".
extern std::array<QString, Globals::kPrefSMax + 1> gPrefS;
// Fixed palette; only 1, 5, 28 and 29 seed preference defaults.
extern std::array<QColor, Globals::kClrMax + 1> gClr;
// Second palette, filled at start-up and kept for the file format's sake.
extern std::array<QColor, Globals::kClrTxtMax + 1> gClrTxt;

extern QString gCR;      // line break used in printed and rendered texts: "\r"
extern int gTempInt;     // result of the last one-button caution alert
extern QString gFI;      // native path of the detected camera volume, empty when none
extern int gOSver;       // operating-system version as major*100+minor; 0 on Linux
extern bool gBigSur;     // macOS look switches: always false on Linux
extern bool gUnifyFlg;
extern bool gTahoe;

// Names of the gPref indices that code addresses.
enum PrefIndex : int {
    prefCount = 0,           // highest index kept in the preferences file
    prefKeepExpert = 2,
    prefBkClr = 4,
    prefSeClr = 5,
    prefGxClr = 6,
    prefLsClr = 8,
    prefBeep = 10,
    prefMarkGxFolder = 11,
    prefExifRotate = 12,
    prefTypeListCount = 20,
    prefTypeListOn = 21,     // 21..: list gPrefS(index - 20) in use when exactly 1
    prefCamAutoSelect = 30,
    prefCamEject = 31,
    prefNoThumb = 32,
    prefShowExtn = 33,
    prefLastPage = 35,       // 0..6
    prefVolumeMode = 36,     // 0 all but system and backup, 1 all but system, 2 all
    prefWinLeft = 41,        // 41..44: 0 or less means none stored
    prefWinTop = 42,
    prefWinWidth = 43,
    prefWinHeight = 44,
    prefSplitX = 45,
    prefGoogleEarth = 50,
    prefPrtKeepSetup = 63,
    prefPlainImages = 64,
    prefPrtCutMarks = 65,
    prefPrtCutMarkAdj = 66,
    prefPrtCutMarkClr = 67,
    prefPrtForceBottom = 68,
    prefPrtBottomMargin = 69,
    prefPrtDefaultArea = 71,
    prefPrtResolution = 72,  // 1 = 72 DPI, 5 = 360 DPI
    prefPrtShowFrame = 73,
    prefPrtAutoRotate = 74,
    prefPrtNoDialog2nd = 75,
};

enum PrefSIndex : int {
    prefsCount = 0,          // highest index kept in the preferences file, as decimal text
    prefsTypeList = 1,       // 1..6
    prefsGEarthPath = 40,
    prefsGEarthNative = 41,
};
