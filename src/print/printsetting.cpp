#include "print/printsetting.h"

#include "core/conversions.h"
#include "print/printarea.h"
#include "print/printengine.h"

PrintSetting::PrintSetting(QObject* parent) : QObject(parent)
{
    connect(&Preferences::instance(), &Preferences::changed, this, &PrintSetting::ApplyBottomMargin);
}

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
    if (pPrintSetup.isEmpty())
        pPrintSetup.insert(QStringLiteral("SetupString"), QString());
    LoadPrintSetup();
}

// The print preferences are the preferences themselves, so only the page
// setup has anything to keep.
void PrintSetting::CloseApp()
{
    SavePrintSetup();
}

void PrintSetting::PrintImage()
{
    if (!platform_ || !alerts_)
        return;
    ApplyBottomMargin();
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

void PrintSetting::AddPrintItemSingle(const ItemRecord& item)
{
    if (GetPrintItem(item.path) >= 0)
        return;
    PrintItem e;
    e.fname = item.fname;
    e.path = item.path;
    // The area stays PrintItem's own "縦 - A4": the default-area preference
    // is remembered for the preferences dialog only, and a stored file
    // cannot tell its default 1 from a choice.
    // The turn is the picture as the grid shows it, the Exif orientation's
    // and the user's turns together, so the sheet's automatic turn keeps
    // the direction the user chose.
    e.rotate = (item.rotate + item.rot) & 3;
    e.aspect = item.aspect;
    pPitem.push_back(std::move(e));
}

void PrintSetting::AddPrintItem(const ItemList& items, int index, int count)
{
    if (count == 0)
        return;
    if (count == 1) {
        if (index >= 0 && index < static_cast<int>(items.size()))
            AddPrintItemSingle(items[static_cast<size_t>(index)]);
        return;
    }
    for (const ItemRecord& item : items) {
        if (item.selected)
            AddPrintItemSingle(item);
    }
}

void PrintSetting::RemovePrintItem(const ItemList& items, int index, int count)
{
    if (count == 0)
        return;
    if (count == 1) {
        if (index >= 0 && index < static_cast<int>(items.size()))
            RemovePrintItemSingle(items[static_cast<size_t>(index)].path);
    } else {
        for (const ItemRecord& item : items) {
            if (item.selected)
                RemovePrintItemSingle(item.path);
        }
    }
    emit commandStatesChanged();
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
