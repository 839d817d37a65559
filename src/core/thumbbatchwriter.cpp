#include "core/thumbbatchwriter.h"

#include "core/thumbfiles.h"

#include <QDir>
#include <QFileInfo>

ThumbBatchWriter::ThumbBatchWriter(QString destination, const QStringList& fnames)
    : destination_(std::move(destination)), names_(ThumbFiles::batchNames(fnames))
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
        return;
    case ThumbFiles::WriteResult::Failed:
        ++result_.failed;
        return;
    case ThumbFiles::WriteResult::Exists:
        break;
    }
    const QFileInfo existing(target);
    if (existing.isSymLink() || !existing.isFile() || !replace || !replace(target, names_[i]))
        ++result_.skipped;
    else if (ThumbFiles::replaceExisting(target, data))
        ++result_.written;
    else
        ++result_.failed;
}
