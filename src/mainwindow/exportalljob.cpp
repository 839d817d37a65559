#include "mainwindow/exportalljob.h"

#include "browser/itempicture.h"
#include "core/thumbfiles.h"

#include <QDir>

ExportAllJob::ExportAllJob(const ItemList& items, QString destination)
    : destination_(std::move(destination))
{
    QStringList fnames;
    for (const ItemRecord& item : items) {
        if (item.ifd1)
            fnames << item.fname;
    }
    const QStringList names = ThumbFiles::batchNames(fnames);
    qsizetype next = 0;
    entries_.reserve(items.size());
    for (const ItemRecord& item : items) {
        if (item.ifd1)
            entries_.push_back(Entry{names[next++], item});
        else
            entries_.push_back(std::nullopt);
    }
}

QString ExportAllJob::statusText() const
{
    return QStringLiteral("書き出し中...");
}

int ExportAllJob::progressMaximum() const
{
    return static_cast<int>(entries_.size());
}

void ExportAllJob::run(Control& ctl)
{
    const QDir dir(destination_);
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (ctl.stop.load()) {
            result_.stopped = true;
            break;
        }
        if (const std::optional<Entry>& e = entries_[i]) {
            // Decoded here, one at a time: the items hold their thumbnails compressed.
            const QByteArray data = ThumbFiles::encodeJpeg(ItemPicture::render(e->item));
            const ThumbFiles::WriteResult r = data.isEmpty()
                ? ThumbFiles::WriteResult::Failed
                : ThumbFiles::writeNew(dir.filePath(e->name), data);
            if (r == ThumbFiles::WriteResult::Written)
                ++result_.written;
            else if (r == ThumbFiles::WriteResult::Exists)
                ++result_.skipped;
            else
                ++result_.failed;
        }
        ctl.progress.store(static_cast<int>(i + 1));
    }
}
