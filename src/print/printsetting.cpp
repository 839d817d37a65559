#include "print/printsetting.h"

#include "app/conversions.h"
#include "app/globals.h"
#include "print/printarea.h"
#include "print/printengine.h"

namespace {

// pPref index and the gPref index it mirrors.
constexpr std::array<std::pair<int, int>, 11> kPrintPrefs{{
    {3, prefPrtKeepSetup},
    {5, prefPrtCutMarks},
    {6, prefPrtCutMarkAdj},
    {7, prefPrtCutMarkClr},
    {8, prefPrtForceBottom},
    {9, prefPrtBottomMargin},
    {11, prefPrtDefaultArea},
    {12, prefPrtResolution},
    {13, prefPrtShowFrame},
    {32, prefPrtAutoRotate},
    {33, prefPrtNoDialog2nd},
}};

} // namespace

PrintSetting::PrintSetting(QObject* parent) : QObject(parent) {}

void PrintSetting::setPlatform(PrintPlatform* platform, PrintAlerts* alerts)
{
    platform_ = platform;
    alerts_ = alerts;
}

void PrintSetting::setPreferencesFolder(const QString& folder)
{
    prefsFolder_ = folder;
}

void PrintSetting::InitApp()
{
    PrintSettingGlobal::psgInit();
    InitPref();
    if (pPrintSetup.isEmpty())
        pPrintSetup.insert(QStringLiteral("SetupString"), QString());
    LoadPrintSetup();
}

void PrintSetting::InitPref()
{
    for (const auto& [own, global] : kPrintPrefs)
        pPref[static_cast<size_t>(own)] = gPref[static_cast<size_t>(global)];
}

void PrintSetting::CloseApp()
{
    for (const auto& [own, global] : kPrintPrefs)
        gPref[static_cast<size_t>(global)] = pPref[static_cast<size_t>(own)];
    SavePrintSetup();
}

void PrintSetting::PrintImage()
{
    if (!platform_ || !alerts_)
        return;
    PrintEngine::Settings s;
    s.setupText = pPrintSetup.value(QStringLiteral("SetupString")).toString().toUtf8();
    s.page = PrintPlacement::pageGeometry(pPrintSetup);
    s.factor = PrintPlacement::resolutionFactor(pPref[12]);
    s.cutMarks = pPref[5] == 1;
    s.cutMarkAdjust = pPref[6];
    s.cutMarkColour = pPref[7];
    s.noDialogAfterFirst = Globals::gConvIB(pPref[33], true);
    // A copy: the dialogs and alerts of the run must not see the list change.
    const std::vector<PrintItem> items = pPitem;
    PrintEngine(*platform_, *alerts_).PrintImage(items, s);
}

void PrintSetting::addEntry(const QString& fname, const QString& path, int rotate, int aspect)
{
    if (GetPrintItem(path) >= 0)
        return;
    PrintItem e;
    e.fname = fname;
    e.path = path;
    e.rotate = rotate;
    e.aspect = aspect;
    pPitem.push_back(std::move(e));
}

void PrintSetting::RemovePrintItemSingle(const QString& path)
{
    const int i = GetPrintItem(path);
    if (i >= 0)
        pPitem.erase(pPitem.begin() + i);
    if (pPitem.empty()) {
        pPflg = false;
        emit commandStatesChanged();
    }
}

int PrintSetting::GetPrintItem(const QString& path) const
{
    for (size_t i = 0; i < pPitem.size(); ++i) {
        if (pPitem[i].path == path)
            return static_cast<int>(i);
    }
    return -1;
}

QSet<QString> PrintSetting::listedPaths() const
{
    QSet<QString> s;
    s.reserve(static_cast<qsizetype>(pPitem.size()));
    for (const PrintItem& e : pPitem)
        s.insert(e.path);
    return s;
}
