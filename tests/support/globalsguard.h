#pragma once
// Restores every module global when a test ends, so tests that change the
// preferences cannot leak into one another.

#include "core/globals.h"

class GlobalsGuard {
public:
    GlobalsGuard()
        : pref_(gPref), prefS_(gPrefS), clr_(gClr), clrTxt_(gClrTxt), cr_(gCR),
          tempInt_(gTempInt), fi_(gFI), osVer_(gOSver), bigSur_(gBigSur),
          unify_(gUnifyFlg), tahoe_(gTahoe)
    {
    }
    ~GlobalsGuard()
    {
        gPref = pref_;
        gPrefS = prefS_;
        gClr = clr_;
        gClrTxt = clrTxt_;
        gCR = cr_;
        gTempInt = tempInt_;
        gFI = fi_;
        gOSver = osVer_;
        gBigSur = bigSur_;
        gUnifyFlg = unify_;
        gTahoe = tahoe_;
    }
    GlobalsGuard(const GlobalsGuard&) = delete;
    GlobalsGuard& operator=(const GlobalsGuard&) = delete;

private:
    decltype(gPref) pref_;
    decltype(gPrefS) prefS_;
    decltype(gClr) clr_;
    decltype(gClrTxt) clrTxt_;
    QString cr_;
    int tempInt_;
    QString fi_;
    int osVer_;
    bool bigSur_, unify_, tahoe_;
};
