#include "mainwindow/exportalljob.h"

#include "browser/itempicture.h"

namespace {
QStringList exportedNames(const ItemList& items)
{
    QStringList fnames;
    for (const ItemRecord& item : items) {
        if (item.ifd1)
            fnames << item.fname;
    }
    return fnames;
}
} // namespace

ExportAllJob::ExportAllJob(const ItemList& items, QString destination)
    : writer_(std::move(destination), exportedNames(items))
{
    entries_.reserve(items.size());
    for (const ItemRecord& item : items) {
        if (item.ifd1)
            entries_.push_back(item);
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

// Runs on the worker: nobody can be asked, so an existing file is kept.
void ExportAllJob::run(Control& ctl)
{
    qsizetype next = 0;
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (ctl.stop.load()) {
            result_.stopped = true;
            break;
        }
        // Decoded here, one at a time: the items hold their thumbnails compressed.
        if (const std::optional<ItemRecord>& item = entries_[i])
            writer_.write(next++, ItemPicture::render(*item));
        ctl.progress.store(static_cast<int>(i + 1));
    }
    const ThumbBatchWriter::Result& w = writer_.result();
    result_.written = w.written;
    result_.skipped = w.skipped;
    result_.failed = w.failed;
}
