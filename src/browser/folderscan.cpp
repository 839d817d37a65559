#include "browser/folderscan.h"

#include "core/globals.h"
#include "exif/exifgps.h"
#include "platform/loosethreads.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

ScanSettings ScanSettings::fromPreferences()
{
    ScanSettings s;
    s.types = PictureTypeMatcher::fromPreferences();
    s.orientation = gPref[prefExifRotate] >= 1;
    s.noThumb = gPref[prefNoThumb] >= 1;
    s.decodeFallback = gPref[prefPlainImages] == 1;
    // Drawing its caption starts the font machinery: only when it may be shown.
    if (s.noThumb)
        s.placeholder = exifGPS::makeNoThumbPicture();
    return s;
}

namespace FolderScan {

namespace {

constexpr QDir::Filters kAllEntries = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;

// The file an entry stands for, links followed; empty when it leads nowhere.
QFileInfo resolveEntry(const QString& folder, const QString& name)
{
    QFileInfo fi(folder + QLatin1Char('/') + name);
    if (fi.isSymLink()) {
        const QString target = fi.canonicalFilePath();
        if (target.isEmpty())
            return {};
        fi = QFileInfo(target);
    }
    return fi;
}

ItemRecord makeRecord(const QFileInfo& fi, QImage pict)
{
    ItemRecord r;
    r.fname = fi.fileName();
    r.path = fi.absoluteFilePath();
    r.w = pict.width();
    r.h = pict.height();
    r.pict = std::move(pict);
    return r;
}

// The reader's thumbnail: a JPEG stays compressed, a few kilobytes instead
// of a decoded picture; the grid decodes what it shows.
ItemRecord makeRecord(const QFileInfo& fi, exifGPS& reader)
{
    ItemRecord r = makeRecord(fi, std::move(reader.Thumbnail));
    if (!reader.ThumbnailJpeg.isEmpty()) {
        r.jpeg = std::move(reader.ThumbnailJpeg);
        r.w = reader.ThumbnailSize.width();
        r.h = reader.ThumbnailSize.height();
    }
    r.ifd1 = true;
    r.rotate = static_cast<int>(reader.Rotate);
    return r;
}

} // namespace

QString shownName(const QFileInfo& entry)
{
    if (!entry.isSymLink())
        return entry.fileName();
    // A link is listed under its target's name; a broken one keeps its own.
    const QString target = entry.canonicalFilePath();
    return target.isEmpty() ? entry.fileName() : QFileInfo(target).fileName();
}

QStringList sortedEntries(const QString& folder, const std::atomic<bool>* stop)
{
    struct Entry {
        QString shown;
        QString name;
    };
    std::vector<Entry> entries;
    // Listing a card of ten thousand pictures takes a while: 中止 is heard
    // during it too, and then nothing is listed.
    QDirIterator it(folder, kAllEntries);
    while (it.hasNext()) {
        if (stop && stop->load())
            return {};
        it.next();
        const QFileInfo fi = it.fileInfo();
        entries.push_back({shownName(fi), fi.fileName()});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        const int c = QString::compare(a.shown, b.shown, Qt::CaseInsensitive);
        if (c != 0)
            return c < 0;
        return a.shown != b.shown ? a.shown < b.shown : a.name < b.name;
    });
    QStringList names;
    names.reserve(static_cast<qsizetype>(entries.size()));
    for (const Entry& e : entries)
        names.append(e.name);
    return names;
}

int entryCount(const QString& folder)
{
    return static_cast<int>(QDir(folder).entryList(kAllEntries, QDir::Unsorted).size());
}

QImage decodeStretched(const QString& path, const QSize& size)
{
    QImageReader reader(path);
    reader.setAutoTransform(false);
    const QImage full = reader.read();
    if (full.isNull() || !size.isValid())
        return {};
    QImage out(size, QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter p(&out);
    p.drawImage(QRect(QPoint(0, 0), size), full, full.rect());
    return out;
}

namespace {

// One entry into a record, or nothing when it is not listed.
std::optional<ItemRecord> readEntry(exifGPS& reader, const QString& folder, const QString& name,
                                    const ScanSettings& settings)
{
    const QFileInfo fi = resolveEntry(folder, name);
    // Regular files only: opening a FIFO or a device would block.
    if (!fi.exists() || !fi.isFile() || !settings.types.matches(fi.fileName()))
        return std::nullopt;
    reader.fitem = fi.absoluteFilePath();
    reader.GetThumbNailCompressed();
    if (reader.ret && (!reader.ThumbnailJpeg.isEmpty() || !reader.Thumbnail.isNull()))
        return makeRecord(fi, reader);
    if (!settings.decodeFallback)
        return std::nullopt;
    QImage pict = decodeStretched(fi.absoluteFilePath(), settings.decodeSize);
    if (pict.isNull())
        return std::nullopt;
    ItemRecord r = makeRecord(fi, std::move(pict));
    r.aspect = r.h < r.w ? 0 : 1;
    return r;
}

// One reader per core: readers mostly wait for the disk.
int readerThreads()
{
    const unsigned n = std::thread::hardware_concurrency();
    return static_cast<int>(std::clamp(n, 1u, 16u));
}

// After a stop, readers in the middle of an entry get this long to finish
// it; a reader still waiting then (a share that takes seconds to open a
// file, a picture that takes seconds to decode) is left behind.
constexpr auto kStopGrace = std::chrono::milliseconds(100);

// What the readers of one scan share. A reader left behind after a stop
// holds a share of it, never the scan's own stop flag or progress.
struct Readers {
    Readers(QString folder, QStringList entries, ScanSettings scanSettings)
        : base(std::move(folder)), names(std::move(entries)), settings(std::move(scanSettings)),
          made(static_cast<size_t>(names.size()))
    {
    }

    const QString base;
    const QStringList names;
    const ScanSettings settings;
    std::atomic<bool> stop{false};
    std::atomic<size_t> next{0};

    std::mutex mutex;
    std::condition_variable news;
    // Under the mutex:
    std::vector<std::optional<ItemRecord>> made;
    size_t done = 0;       // entries read
    int running = 0;       // readers that have not returned
    bool closed = false;   // the scan took its records: later ones are dropped
};

// Entries are handed out in name order; a reader finishes the entry it
// took before it looks at the stop request.
void readEntries(Readers& r)
{
    exifGPS reader;
    reader.Orientation = r.settings.orientation;
    reader.NoThumb = r.settings.noThumb;
    reader.setPlaceholder(r.settings.placeholder);
    const size_t n = static_cast<size_t>(r.names.size());
    while (!r.stop.load()) {
        const size_t i = r.next++;
        if (i >= n)
            break;
        std::optional<ItemRecord> record;
        try {
            record = readEntry(reader, r.base, r.names[static_cast<qsizetype>(i)], r.settings);
        } catch (...) {
            // A file that cannot be read is left out.
        }
        const std::lock_guard<std::mutex> lock(r.mutex);
        if (!r.closed)
            r.made[i] = std::move(record);
        ++r.done;
        r.news.notify_all();
    }
    const std::lock_guard<std::mutex> lock(r.mutex);
    --r.running;
    r.news.notify_all();
}

} // namespace

ItemList scan(const QString& folder, const ScanSettings& settings, const std::atomic<bool>& stop,
              std::atomic<int>& progress, std::atomic<int>* total)
{
    const QFileInfo dirInfo(folder);
    if (!dirInfo.exists() || !dirInfo.isDir()) {
        if (total)
            total->store(0);
        return {};
    }
    // Readers share only plain values: no QDir, whose lazy caches are not
    // meant for several threads.
    const QString base = QDir(folder).absolutePath();
    QStringList names = sortedEntries(folder, &stop);
    const size_t n = static_cast<size_t>(names.size());
    if (total)
        total->store(static_cast<int>(n));
    if (n == 0)
        return {};

    // The readers are loose threads: one waiting on a slow share must not
    // keep a stopped scan from handing over what the others have read.
    const auto r = std::make_shared<Readers>(base, std::move(names), settings);
    std::vector<Platform::LooseThreads::Id> ids;
    for (int t = 0; t < readerThreads() && static_cast<size_t>(t) < n; ++t) {
        {
            const std::lock_guard<std::mutex> lock(r->mutex);
            ++r->running;
        }
        const Platform::LooseThreads::Id id = Platform::LooseThreads::start("scan reader", [r] {
            readEntries(*r);
        });
        if (id == 0) {
            const std::lock_guard<std::mutex> lock(r->mutex);
            --r->running;
            break;   // fewer readers, same result
        }
        ids.push_back(id);
    }
    if (ids.empty()) {
        {
            const std::lock_guard<std::mutex> lock(r->mutex);
            r->running = 1;
        }
        readEntries(*r);   // no thread to be had: read here
    }

    std::vector<std::optional<ItemRecord>> made;
    bool allReturned = false;
    {
        std::unique_lock<std::mutex> lock(r->mutex);
        size_t reported = 0;
        const auto report = [&] {
            progress += static_cast<int>(r->done - reported);
            reported = r->done;
        };
        // The stop request is an atomic of the caller's, set without a
        // notification: it is looked at every few milliseconds.
        while (r->running > 0 && !stop.load()) {
            r->news.wait_for(lock, std::chrono::milliseconds(10));
            report();
        }
        if (r->running > 0) {
            r->stop = true;
            r->news.wait_for(lock, kStopGrace, [&] { return r->running == 0; });
        }
        report();
        r->closed = true;
        made.swap(r->made);
        allReturned = r->running == 0;
    }
    if (allReturned) {
        for (const Platform::LooseThreads::Id id : ids)
            Platform::LooseThreads::join(id);
    }

    ItemList items;
    items.reserve(n);
    for (std::optional<ItemRecord>& s : made) {
        if (s)
            items.push_back(std::move(*s));
    }
    return items;
}

} // namespace FolderScan
