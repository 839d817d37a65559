#pragma once
// Module-wide state shared by every subsystem: the preference arrays, the
// fixed palettes and a few flags set at start-up. Indices are fixed; the
// named constants below are the ones other code addresses.

#include <QColor>
#include <QString>
#include <array>

namespace Globals {

inline constexpr int kPrefMax = 100;      // gPref 0..100
inline constexpr int kPrefSMax = 50;      // gPrefS 0..50
inline constexpr int kClrMax = 30;        // gClr 0..30
inline constexpr int kClrTxtMax = 16;     // gClrTxt 0..16

} // namespace Globals

// Numeric preferences (integers; flags 1/0; colours R*65536+G*256+B).
extern std::array<int, Globals::kPrefMax + 1> gPref;
// String preferences; 1..6 are picture-type lists such as "JPEG:jpe;jpeg;jpg".
extern std::array<QString, Globals::kPrefSMax + 1> gPrefS;
extern std::array<QColor, Globals::kClrMax + 1> gClr;
extern std::array<QColor, Globals::kClrTxtMax + 1> gClrTxt;

extern QString gCR;
extern int gTempInt;
extern QString gFI;      // native path of the detected camera volume, empty when none
extern int gOSver;
extern bool gBigSur;
extern bool gUnifyFlg;
extern bool gTahoe;

// Names of the gPref indices that code addresses.
enum PrefIndex : int {
    prefCount = 0,
    prefKeepExpert = 2,
    prefBkClr = 4,
    prefSeClr = 5,
    prefGxClr = 6,
    prefLsClr = 8,
    prefBeep = 10,
    prefMarkGxFolder = 11,
    prefExifRotate = 12,
    prefTypeListCount = 20,
    prefTypeListOn = 21,     // 21..26: list gPrefS(index - 20) in use
    prefCamAutoSelect = 30,
    prefCamEject = 31,
    prefNoThumb = 32,
    prefShowExtn = 33,
    prefLastPage = 35,
    prefVolumeMode = 36,
    prefWinLeft = 41,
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
    prefPrtResolution = 72,
    prefPrtShowFrame = 73,
    prefPrtAutoRotate = 74,
    prefPrtNoDialog2nd = 75,
};

enum PrefSIndex : int {
    prefsCount = 0,
    prefsTypeList = 1,       // 1..6
    prefsGEarthPath = 40,
    prefsGEarthNative = 41,
};
