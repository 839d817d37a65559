#pragma once
// One batch of thumbnails written into a folder as JPEG files named after
// their pictures: the extraction of a folder given on the command line and
// the export of every grid item both write through it. Names come from
// ThumbFiles::batchNames, so two pictures never share a file; a file that is
// already there is kept unless the caller's question says to replace it, and
// links, anything but a regular file and the given originals are never
// replaced.

#include "core/thumbfiles.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>

class ThumbBatchWriter {
public:
    struct Result {
        int written = 0;
        int skipped = 0;     // a file of that name was there and was kept
        int failed = 0;
        int originals = 0;   // of those skipped: the name reaches an original
    };
    // Asked about a regular file already at the target (its path, and its
    // name as its folder lists it, which on a card may be another spelling):
    // true replaces it. Without a question the file is kept.
    using ReplaceAsk = std::function<bool(const QString& target, const QString& name)>;

    // fnames: the file names of the batch's pictures, in writing order;
    // originals: paths of files kept whatever the question would answer.
    ThumbBatchWriter(QString destination, const QStringList& fnames, QStringList originals = {});

    qsizetype size() const { return names_.size(); }
    // The output file name of picture i.
    QString name(qsizetype i) const { return names_.value(i); }

    // Writes picture i of the batch and counts the outcome.
    void write(qsizetype i, const QImage& pict, const ReplaceAsk& replace = {});

    const Result& result() const { return result_; }

private:
    QString destination_;
    QStringList names_;
    ThumbFiles::Originals originals_;   // and the run's folder listings
    Result result_;
};
