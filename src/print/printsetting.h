#pragma once
// The print settings object: the one object through which the main window
// reaches printing. It owns the print list, the print preferences (a working
// copy of the printing entries of gPref) and the confirmation flag.

#include "print/printitem.h"
#include "print/printplatform.h"

#include <QObject>
#include <QSet>
#include <QVariantMap>

#include <array>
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

    // Completes the object when the main window opens: area table, print
    // preferences, stored page setup.
    void InitApp();
    // When the main window closes: the print preferences back into gPref and
    // the page setup into its file.
    void CloseApp();

    // The page-setup command.
    void PrintSetup();
    // True when a page setup exists on return; asks for one when none does.
    bool GetMargin();
    // The print command: every confirmed entry, one job each.
    void PrintImage();

    // Adds a grid item unless its path is listed already.
    template <class Item>
    void AddPrintItemSingle(const Item& item)
    {
        addEntry(item.fname, item.path, item.rotate, item.aspect);
    }

    // count 0 nothing, 1 the item at index, otherwise every selected item.
    template <class Items>
    void AddPrintItem(const Items& items, int index, int count)
    {
        if (count == 0)
            return;
        if (count == 1) {
            if (index >= 0 && index < static_cast<int>(items.size()))
                AddPrintItemSingle(items[static_cast<size_t>(index)]);
            return;
        }
        for (const auto& item : items) {
            if (item.selected)
                AddPrintItemSingle(item);
        }
    }

    void RemovePrintItemSingle(const QString& path);

    template <class Items>
    void RemovePrintItem(const Items& items, int index, int count)
    {
        if (count == 0)
            return;
        if (count == 1) {
            if (index >= 0 && index < static_cast<int>(items.size()))
                RemovePrintItemSingle(items[static_cast<size_t>(index)].path);
        } else {
            for (const auto& item : items) {
                if (item.selected)
                    RemovePrintItemSingle(item.path);
            }
        }
        emit commandStatesChanged();
    }

    // Index of the entry with this path, or -1. Paths are compared exactly.
    int GetPrintItem(const QString& path) const;

    // Every listed path, for lookups while painting.
    QSet<QString> listedPaths() const;

    std::vector<PrintItem> pPitem;
    bool pPflg = false;
    std::array<qint64, 51> pPref{};
    QVariantMap pPrintSetup;

signals:
    // The main window recomputes its command states (SetBtnStat) with its
    // current selection state.
    void commandStatesChanged();

private:
    void InitPref();
    void PrintSetupParam(const PrinterPage& page);
    void LoadPrintSetup();
    void SavePrintSetup();
    QString setupFilePath() const;
    void addEntry(const QString& fname, const QString& path, int rotate, int aspect);

    PrintPlatform* platform_ = nullptr;
    PrintAlerts* alerts_ = nullptr;
    QString prefsFolder_;
    // The text the file held at start: written back unchanged until a page
    // setup is confirmed in this run, so a start without its printer never
    // loses it.
    QByteArray storedText_;
    bool confirmedThisRun_ = false;
};
