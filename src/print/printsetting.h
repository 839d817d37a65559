#pragma once
// The print settings object: the one object through which the main window
// reaches printing. It owns the print list, the print preferences (a working
// copy of the printing entries of gPref) and the confirmation flag.

#include "print/printitem.h"

#include <QObject>
#include <QSet>
#include <QVariantMap>

#include <array>
#include <vector>

class PrintSetting : public QObject {
    Q_OBJECT
public:
    explicit PrintSetting(QObject* parent = nullptr);

    // Completes the object when the main window opens.
    void InitApp();
    // When the main window closes: the print preferences back into gPref.
    void CloseApp();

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
    void addEntry(const QString& fname, const QString& path, int rotate, int aspect);
};
