/*
 * Defines the shared state; the arrays are value-initialised, so ints start at zero, strings empty
 * and colours invalid.
 */
#include "app/globals.h"

std::array<int, Globals::kPrefMax + 1> gPref{};
std::array<QString, Globals::kPrefSMax + 1> gPrefS{};
std::array<QColor, Globals::kClrMax + 1> gClr{};
std::array<QColor, Globals::kClrTxtMax + 1> gClrTxt{};

QString gCR;
int gTempInt = 0;
QString gFI;
int gOSver = 0;
bool gBigSur = false;
bool gUnifyFlg = false;
bool gTahoe = false;
