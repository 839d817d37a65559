/*
 * Writes one picture of the batch under its precomputed name and tallies the outcome in result_. A
 * bad index or a failed encoding counts as failed, and a new file counts as written. An existing
 * name passes checks before the caller is asked. originals_ learns every created or replaced
 * target, so its folder listings stay current for the rest of the run.
 */
#include "core/thumbbatchwriter.h"

#include <QDir>
#include <QFileInfo>

ThumbBatchWriter::ThumbBatchWriter(QString destination, const QStringList& fnames,
                                   QStringList originals)
    : destination_(std::move(destination)), names_(ThumbFiles::batchNames(fnames)),
      originals_(std::move(originals))
{
}

void ThumbBatchWriter::write(qsizetype i, const QImage& pict, const ReplaceAsk& replace)
{
    if (i < 0 || i >= names_.size()) {
        ++result_.failed;
        return;
    }
    const QString target = QDir(destination_).filePath(names_[i]);
    const QByteArray data = ThumbFiles::encodeJpeg(pict);
    if (data.isEmpty()) {
        ++result_.failed;
        return;
    }
    switch (ThumbFiles::writeNew(target, data)) {
    case ThumbFiles::WriteResult::Written:
        ++result_.written;
        originals_.created(target);
        return;
    case ThumbFiles::WriteResult::Failed:
        ++result_.failed;
        return;
    case ThumbFiles::WriteResult::Exists:
        break;
    }
    const QFileInfo existing(target);
    // Links, non-regular entries and calls without a question are kept without asking; originals
    // are counted as skipped and as originals, and only then is the caller asked.
    if (existing.isSymLink() || !existing.isFile() || !replace) {
        ++result_.skipped;
    } else if (originals_.contains(target)) {
        ++result_.skipped;
        ++result_.originals;
    } else if (!replace(target, originals_.listedName(target))) {
        ++result_.skipped;
    } else if (ThumbFiles::replaceExisting(target, data)) {
        ++result_.written;
        originals_.replaced(target);
    } else {
        ++result_.failed;
    }
}
