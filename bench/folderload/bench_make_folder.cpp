// Fills a folder with N camera-like JPEG files, each with an embedded
// 160 x 120 JPEG thumbnail, made by the test fixture writer.

#include "support/jpegwriter.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_make_folder DIR N\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const int n = std::atoi(argv[2]);
    if (!QDir().mkpath(folder))
        return 1;
    fixture::JpegSpec spec = fixture::JpegSpec::typical();
    spec.thumb = fixture::JpegSpec::Thumb::Jpeg;
    spec.thumbSize = QSize(160, 120);
    spec.mainSize = QSize(640, 480);
    for (int i = 0; i < n; ++i) {
        spec.thumbPicture = fixture::testPattern(QSize(160, 120));
        const QString name = QStringLiteral("IMG_%1.JPG").arg(i, 5, 10, QLatin1Char('0'));
        if (!fixture::writeJpeg(QDir(folder).filePath(name), spec)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
            return 1;
        }
    }
    std::printf("%d files in %s\n", n, qPrintable(folder));
    return 0;
}
