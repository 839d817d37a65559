#pragma once
// A set of named JPEG files with Exif, well-formed and hostile, made by the
// fixture writer: the fuzzer's seed corpus, and a table for tests that run
// the reader over many shapes of file.

#include <QByteArray>
#include <QList>
#include <QString>

namespace fixture {

struct NamedFile {
    QString name;
    QByteArray bytes;
};

QList<NamedFile> exifSeedFiles();

} // namespace fixture
