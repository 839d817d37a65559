/*
 * Fills the module globals at start-up: the OS version switches from a product-version string, the
 * line break and unify flag, the two palettes and the preference defaults. InitPref reads gClr
 * entries 1, 5, 28 and 29, so InitColor has to run before it, or those defaults come out as the
 * opaque black the palette starts with.
 */
#include "core/appinit.h"

#include "core/conversions.h"
#include "core/globals.h"

#include <QStringList>

namespace AppInit {

namespace {

// The leading number of a version field: "7" -> 7, "3b" -> 3, "" or "x" -> 0.
int leadingNumber(const QString& field)
{
    int value = 0;
    for (const QChar c : field.trimmed()) {
        // Stops at the first non-digit, so "3b" gives 3; the bound stops the loop before the
        // multiply could overflow an int on a long run of digits.
        if (c < u'0' || c > u'9' || value > 100000)
            break;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

struct Rgb {
    int r, g, b;
};

} // namespace

int osVersionNumber(const QString& productVersion)
{
    // A missing field comes back from value() as an empty string, which leadingNumber turns into
    // 0: "10.15.7" gives 10*100+15 = 1015, "11" gives 1100, and "" gives 0.
    const QStringList fields = productVersion.split(u'.');
    const int major = leadingNumber(fields.value(0));
    const int minor = leadingNumber(fields.value(1));
    return major * 100 + minor;
}

void GetOSver(const QString& productVersion)
{
    gOSver = osVersionNumber(productVersion);
    // These flags are only ever set here, never cleared: "11.0" gives 1100 and sets gBigSur, and
    // "26.1" gives 2601 and sets both.
    if (gOSver >= 1016)
        gBigSur = true;
    if (gOSver >= 2600)
        gTahoe = true;
}

void InitVal()
{
    gCR = QStringLiteral("\r");
    gUnifyFlg = true;
}

void InitColor()
{
    static constexpr Rgb palette[Globals::kClrMax] = {
        {0, 0, 0},       {255, 255, 255}, {255, 0, 0},     {0, 255, 0},     {0, 0, 255},
        {0, 255, 255},   {255, 0, 255},   {255, 255, 0},   {0, 0, 0},       {127, 127, 127},
        {154, 154, 154}, {191, 191, 191}, {221, 221, 221}, {0, 0, 0},       {0, 0, 0},
        {255, 200, 200}, {200, 255, 200}, {255, 255, 245}, {235, 235, 55},  {255, 255, 204},
        {221, 221, 221}, {255, 255, 255}, {153, 255, 153}, {255, 153, 204}, {153, 204, 255},
        {255, 204, 102}, {102, 204, 204}, {255, 255, 192}, {215, 221, 229}, {0, 0, 0},
    };
    // gClr is numbered from 1, so palette row i-1 fills entry i; entry 0 keeps its starting black.
    for (int i = 1; i <= Globals::kClrMax; ++i) {
        const Rgb& c = palette[i - 1];
        gClr[i] = QColor(c.r, c.g, c.b);
    }
}

void InitColorTxt()
{
    static constexpr Rgb palette[] = {
        {0, 0, 0},    {255, 100, 2}, {221, 8, 6}, {242, 8, 132},
        {2, 171, 234}, {0, 0, 212},  {0, 100, 17}, {86, 44, 5},
    };
    // Only entries 0..7 have colours of their own in the table; 8..16 take white.
    for (int i = 0; i <= Globals::kClrTxtMax; ++i) {
        const Rgb c = i < int(std::size(palette)) ? palette[i] : Rgb{255, 255, 255};
        gClrTxt[i] = QColor(c.r, c.g, c.b);
    }
}

void InitPref(const QColor& highlight)
{
    gPref[0] = Globals::kPrefMax;
    gPref[1] = 0;
    gPref[2] = 0;
    gPref[3] = 0;
    gPref[prefBkClr] = Globals::gClrCtoI(gClr[28]);
    gPref[prefSeClr] = Globals::gClrCtoI(highlight);
    gPref[prefGxClr] = Globals::gClrCtoI(gClr[5]);
    gPref[7] = Globals::gClrCtoI(gClr[1]);
    gPref[prefLsClr] = Globals::gClrCtoI(gClr[29]);
    gPref[9] = 0;
    for (int i = 10; i <= 19; ++i)
        gPref[i] = 1;                       // prefBeep, prefMarkGxFolder, prefExifRotate, reserved
    // Six type lists, one for each of gPrefS 1..6 set below; PictureTypeMatcher reads this count
    // and takes list i only when gPref(20+i) is exactly 1.
    gPref[prefTypeListCount] = 6;
    for (int i = 21; i <= 29; ++i)
        gPref[i] = 1;                       // the six lists on, reserved
    // Clears 30..44, which includes the window geometry 41..44, where 0 means none is stored.
    for (int i = 30; i <= 44; ++i)
        gPref[i] = 0;
    gPref[prefSplitX] = 200;
    gPref[prefGoogleEarth] = 1;
    gPref[51] = 2000;
    gPref[52] = 0;
    gPref[53] = 0;
    gPref[54] = 2;
    for (int i = 63; i <= 69; ++i)
        gPref[i] = 0;
    gPref[prefPrtCutMarkClr] = Globals::gClrCtoI(gClr[1]);
    // Row 1 ("縦 - A5") of the area pop-up, as every stored file holds it;
    // only the preferences dialog shows it, no print-list entry takes it.
    gPref[prefPrtDefaultArea] = 1;
    gPref[prefPrtResolution] = 5;
    gPref[prefPrtShowFrame] = 1;
    gPref[prefPrtAutoRotate] = 0;
    gPref[prefPrtNoDialog2nd] = 0;
    // Indices not named here (46..49, 55..62, 70 and 76..99) keep whatever they held before.
    gPref[100] = 0;

    gPrefS[prefsCount] = QString::number(Globals::kPrefSMax);
    // Each list is a type code, ':', then extensions separated by ';'; only the extensions take
    // part in the picture test.
    gPrefS[1] = QStringLiteral("PICT:pict;pic;pct");
    gPrefS[2] = QStringLiteral("JPEG:jpe;jpeg;jpg");
    gPrefS[3] = QStringLiteral("GIFf:gif");
    gPrefS[4] = QStringLiteral("PNGf:png");
    gPrefS[5] = QStringLiteral("8BPS:psd");
    gPrefS[6] = QStringLiteral("TIFF:jfx;tif;tiff");
    gPrefS[7].clear();
    gPrefS[prefsGEarthPath].clear();
    gPrefS[50].clear();
}

} // namespace AppInit
