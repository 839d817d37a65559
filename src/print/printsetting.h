#pragma once
// The print settings object: the one object through which the main window
// reaches printing. It owns the print list and the confirmation flag; its
// print preferences are a view of the preferences' printing entries.

#include "core/itemrecord.h"
#include "core/preferences.h"
#include "print/printitem.h"
#include "print/printplatform.h"

#include <QObject>
#include <QSet>
#include <QVariantMap>

#include <vector>

class PrintSetting : public QObject {
    Q_OBJECT
public:
    explicit PrintSetting(QObject* parent = nullptr);

    // The printers and dialogs, and the alerts (not owned); printing and page
    // setup do nothing until both are set.
    void setPlatform(PrintPlatform* platform, PrintAlerts* alerts);
    // Where "printSetup" lives; an empty or missing folder is neither read
    // nor written.
    void setPreferencesFolder(const QString& folder);

    // Completes the object when the main window opens: area table and the
    // stored page setup.
    void InitApp();
    // When the main window closes, before the preferences file is written:
    // the page setup into its file, with an alert when a kept one cannot be
    // written.
    void CloseApp();

    // The page-setup command.
    void PrintSetup();
    // True when a page setup exists on return; asks for one when none does.
    bool GetMargin();
    // The bottom margin of the page setup record: the forced one while its
    // preference is on, else the printer's own. Runs after every page setup
    // and every save of the preferences, so the next print and preview
    // follow the preference without a new page setup.
    void ApplyBottomMargin();
    // The print command: every confirmed entry, one job each.
    void PrintImage();

    // Adds a grid item unless its path is listed already. Its turn is the
    // thumbnail's as shown: the Exif orientation's and the grid's together.
    void AddPrintItemSingle(const ItemRecord& item);

    // count 0 nothing, 1 the item at index, otherwise every selected item.
    void AddPrintItem(const ItemList& items, int index, int count);

    void RemovePrintItemSingle(const QString& path);
    void RemovePrintItem(const ItemList& items, int index, int count);

    // Index of the entry with this path, or -1. Paths are compared exactly.
    int GetPrintItem(const QString& path) const;

    // Every listed path, for lookups while painting.
    QSet<QString> listedPaths() const;

    std::vector<PrintItem> pPitem;
    bool pPflg = false;
    PrintPrefs pPref;
    QVariantMap pPrintSetup;

signals:
    // The main window recomputes its command states (SetBtnStat) with its
    // current selection state.
    void commandStatesChanged();

private:
    void PrintSetupParam(const PrinterPage& page);
    void LoadPrintSetup();
    void SavePrintSetup();
    QString setupFilePath() const;

    PrintPlatform* platform_ = nullptr;
    PrintAlerts* alerts_ = nullptr;
    QString prefsFolder_;
    // The text the file held at start: written back unchanged until a page
    // setup is confirmed in this run, so a start without its printer never
    // loses it.
    QByteArray storedText_;
    bool confirmedThisRun_ = false;
};
