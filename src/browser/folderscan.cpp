#include "browser/folderscan.h"

#include "core/globals.h"
#include "exif/exifgps.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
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
    const QStringList names = sortedEntries(folder, &stop);
    const size_t n = static_cast<size_t>(names.size());
    if (total)
        total->store(static_cast<int>(n));

    // Entries are handed out in name order; a reader finishes the entry it
    // took before it looks at the stop request, so after a stop the records
    // made are those of a run of entries from the first one.
    std::vector<std::optional<ItemRecord>> made(n);
    std::atomic<size_t> next{0};
    const auto work = [&] {
        exifGPS reader;
        reader.Orientation = settings.orientation;
        reader.NoThumb = settings.noThumb;
        reader.setPlaceholder(settings.placeholder);
        while (!stop.load()) {
            const size_t i = next++;
            if (i >= n)
                break;
            try {
                made[i] = readEntry(reader, base, names[static_cast<qsizetype>(i)], settings);
            } catch (...) {
                // A file that cannot be read is left out.
            }
            ++progress;
        }
    };
    std::vector<std::thread> helpers;
    for (int t = 1; t < readerThreads() && static_cast<size_t>(t) < n; ++t) {
        try {
            helpers.emplace_back(work);
        } catch (...) {
            break;   // fewer readers, same result
        }
    }
    work();
    for (std::thread& h : helpers)
        h.join();

    ItemList items;
    items.reserve(n);
    for (std::optional<ItemRecord>& s : made) {
        if (s)
            items.push_back(std::move(*s));
    }
    return items;
}

} // namespace FolderScan
