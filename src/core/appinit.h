#pragma once
// Start-up steps that fill the module globals: the palettes, the preference
// defaults and the operating-system version switches. Free functions so that
// they run (and are tested) without an application object.

#include <QColor>
#include <QString>

namespace AppInit {

// "10.15.7" -> 1015: major*100 + minor; missing or non-numeric fields count 0.
int osVersionNumber(const QString& productVersion);

// Sets gOSver, and raises (never lowers) gBigSur and gTahoe.
void GetOSver(const QString& productVersion);

// gCR = "\r", gUnifyFlg = true.
void InitVal();

// gClr 1..30 (entry 0 is left alone).
void InitColor();

// gClrTxt 0..16.
void InitColorTxt();

// The defaults of gPref and gPrefS. The selection colour default is the
// system highlight colour; InitColor must have run first.
void InitPref(const QColor& highlight);

} // namespace AppInit
