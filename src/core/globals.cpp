#include "core/globals.h"

// QColor() is invalid, not black; the palettes start out opaque black.
std::array<QColor, Globals::kClrMax + 1> gClr = [] {
    std::array<QColor, Globals::kClrMax + 1> a;
    a.fill(QColor(0, 0, 0));
    return a;
}();
std::array<QColor, Globals::kClrTxtMax + 1> gClrTxt = [] {
    std::array<QColor, Globals::kClrTxtMax + 1> a;
    a.fill(QColor(0, 0, 0));
    return a;
}();

QString gCR;
int gTempInt = 0;
QString gFI;
int gOSver = 0;
bool gBigSur = false;
bool gUnifyFlg = false;
bool gTahoe = false;
