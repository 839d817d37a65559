#pragma once
// Turns one folder into item records: its entries in name order, those with
// an enabled picture extension, each with its embedded Exif thumbnail or, by
// preference, the "No Thumbnail" placeholder or the decoded picture
// stretched to the placeholder size. Runs on the worker thread; reads only
// the settings it is given.

#include "core/itemrecord.h"
#include "core/picturetypes.h"

#include <QFileInfo>
#include <QSize>
#include <QStringList>

#include <atomic>

struct ScanSettings {
    PictureTypeMatcher types{QStringList{}};
    bool orientation = true;      // turn thumbnails by their Orientation tag
    bool noThumb = false;         // placeholder for Exif files without a thumbnail
    bool decodeFallback = false;  // decode pictures without a usable Exif thumbnail
    QSize decodeSize{160, 120};
    QImage placeholder;           // the "No Thumbnail" picture

    // A snapshot of the preferences, taken on the main thread.
    static ScanSettings fromPreferences();
};

namespace FolderScan {

// The name an entry is listed under: a link's target's name, links followed.
QString shownName(const QFileInfo& entry);

// The folder's entry names (hidden ones included), ordered by the names they
// are listed under, ascending without regard to case; equal names keep a
// fixed order.
// With a stop request given, a stop during the listing gives an empty list.
QStringList sortedEntries(const QString& folder, const std::atomic<bool>* stop = nullptr);

// Number of entries of every kind, the progress maximum of a load.
int entryCount(const QString& folder);

// The scan. Lists the folder, stores the number of entries in total (when
// given) before it reads any, checks stop before every entry and returns
// what it has made so far; raises progress by one for every entry done,
// listed or not, so that progress reaches total. After a stop, a reader
// still waiting on its entry a moment later (a slow share, a slow decode)
// is left behind, and what it reads then is dropped.
ItemList scan(const QString& folder, const ScanSettings& settings, const std::atomic<bool>& stop,
              std::atomic<int>& progress, std::atomic<int>* total = nullptr);

// The decoded picture stretched over size, or a null picture.
QImage decodeStretched(const QString& path, const QSize& size);

} // namespace FolderScan
