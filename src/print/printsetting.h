#pragma once
// The print settings object: the one object through which the main window
// reaches printing. It owns the print list and the confirmation flag; its
// print preferences are a view of the preferences' printing entries.

#include "core/itemrecord.h"
#include "core/preferences.h"
#include "print/printitem.h"

#include <QObject>
#include <QSet>
#include <QVariantMap>

#include <vector>

class PrintSetting : public QObject {
    Q_OBJECT
public:
    explicit PrintSetting(QObject* parent = nullptr);

    // Completes the object when the main window opens.
    void InitApp();
    // When the main window closes, before the preferences file is written.
    void CloseApp();

    // Adds a grid item unless its path is listed already.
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

};
