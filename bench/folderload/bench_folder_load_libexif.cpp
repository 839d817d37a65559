// Baseline for bench_folder_load: the same folder walk on one thread, with
// libexif reading each file's Exif data and Qt decoding the thumbnail, which
// is then dropped: the peer a user compares with keeps nothing.

#include "peakmemory.h"

#include <libexif/exif-data.h>

#include <QDir>
#include <QElapsedTimer>
#include <QCoreApplication>
#include <QImage>

#include <algorithm>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_folder_load_libexif DIR\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));

    QElapsedTimer clock;
    clock.start();
    QStringList names = dir.entryList(QDir::Files | QDir::Hidden, QDir::Unsorted);
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    size_t thumbs = 0;
    for (const QString& name : names) {
        const QString suffix = QFileInfo(name).suffix().toLower();
        if (suffix != QLatin1String("jpg") && suffix != QLatin1String("jpeg") && suffix != QLatin1String("jpe"))
            continue;
        ExifData* ed = exif_data_new_from_file(QFile::encodeName(dir.filePath(name)).constData());
        if (!ed)
            continue;
        if (ed->data && ed->size > 0) {
            QImage img = QImage::fromData(ed->data, static_cast<int>(ed->size), "JPEG");
            if (!img.isNull())
                ++thumbs;
        }
        exif_data_unref(ed);
    }
    const qint64 ms = clock.elapsed();
    std::printf("files %lld\nthumbnails %zu\ntime_ms %lld\npeak_mb %.1f\n", static_cast<long long>(names.size()),
                thumbs, static_cast<long long>(ms), peakMemoryMB());
    return 0;
}
