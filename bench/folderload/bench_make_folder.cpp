// Fills a folder with N JPEG files shaped like those a camera writes: an
// APP1 segment of 30-60 KB (a maker-note blob inside the Exif directory), a
// main image of 1-3 MB, a 160 x 120 JPEG thumbnail of photo-like content,
// and mixed orientations. With --hostile it writes small files (about
// 25 KB) whose embedded thumbnails are JPEGs of 2048 x 2048 pixels instead.

#include "support/jpegwriter.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace {

constexpr quint16 kTagMakerNote = 37500;

// A picture with the smooth shapes and fine noise of a photograph, so that
// its JPEG is about as large as a camera's.
QImage photoLike(QSize size, std::mt19937& rng, int noise)
{
    QImage picture(size, QImage::Format_RGB32);
    std::uniform_int_distribution<int> base(30, 220);
    std::uniform_int_distribution<int> jitter(-noise, noise);
    const int r0 = base(rng), g0 = base(rng), b0 = base(rng);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const int wave = ((x * 7 / std::max(1, size.width() / 16)) + (y * 5 / std::max(1, size.height() / 12))) % 40;
            line[x] = qRgb(std::clamp(r0 + wave + jitter(rng), 0, 255), std::clamp(g0 - wave + jitter(rng), 0, 255),
                           std::clamp(b0 + wave / 2 + jitter(rng), 0, 255));
        }
    }
    return picture;
}

// The JPEG stream of a picture after its SOI and any APP0: what follows a
// file's own segments.
QByteArray scanTail(const QByteArray& jpeg)
{
    qsizetype p = 2;
    while (p + 4 <= jpeg.size() && quint8(jpeg[p]) == 0xFF && quint8(jpeg[p + 1]) == 0xE0)
        p += 2 + ((quint8(jpeg[p + 2]) << 8) | quint8(jpeg[p + 3]));
    return jpeg.mid(p);
}

// A few main images from 1 to 3 MB, shared by all files: encoding one per
// file would take longer than the benchmark.
std::vector<QByteArray> mainImages(std::mt19937& rng)
{
    std::vector<QByteArray> out;
    const QSize probe(800, 600);
    const double bytesPerPixel = double(fixture::encodeJpeg(photoLike(probe, rng, 40), 92).size())
                                 / (probe.width() * probe.height());
    for (int k = 0; k < 6; ++k) {
        const double target = (1.0 + 2.0 * k / 5) * 1024 * 1024;
        const double pixels = target / bytesPerPixel;
        const int w = int(std::sqrt(pixels * 4 / 3));
        out.push_back(scanTail(fixture::encodeJpeg(photoLike(QSize(w, w * 3 / 4), rng, 40), 92)));
    }
    return out;
}

fixture::JpegSpec cameraSpec(std::mt19937& rng)
{
    using fixture::Tag;
    fixture::JpegSpec spec = fixture::JpegSpec::typical(rng() % 2 ? fixture::Order::II : fixture::Order::MM);
    static const int kOrientations[] = {1, 1, 1, 1, 6, 6, 8, 3};
    const int orientation = kOrientations[rng() % 8];
    spec.ifd0.removeIf([](const Tag& t) { return t.tag == 274; });
    spec.ifd0.append(Tag::shorts(274, {orientation}));
    // Some cameras repeat the orientation in the thumbnail's directory.
    if (rng() % 2)
        spec.thumbOrientation = orientation;
    spec.exif.append({Tag::shorts(37383, {5}), Tag::shorts(37384, {0}), Tag::shorts(41986, {0}),
                      Tag::shorts(41987, {0}), Tag::shorts(41990, {0}), Tag::rational(41988, 1, 1),
                      Tag::ascii(36868, "2024:05:17 18:42:07"), Tag::undefined(40960, "0100")});
    spec.thumb = fixture::JpegSpec::Thumb::Jpeg;
    spec.thumbSize = QSize(160, 120);
    spec.thumbPicture = photoLike(QSize(160, 120), rng, 28);
    spec.mainImage = false;
    // The maker note fills the segment to a camera's 30-60 KB.
    const qsizetype rest = fixture::makeJpeg(spec).size();
    const qsizetype target = 30 * 1024 + qsizetype(rng() % (30 * 1024));
    QByteArray note(std::max<qsizetype>(64, target - rest), '\0');
    for (char& c : note)
        c = char(rng());
    spec.exif.append(Tag::undefined(kTagMakerNote, note));
    return spec;
}

// A grey 2048 x 2048 JPEG with optimised tables: about 20 KB on the card,
// 16 MB once decoded. Cut short (its end marker kept) where it is larger, so
// that it still claims 2048 x 2048.
fixture::JpegSpec hostileSpec()
{
    QImage picture(2048, 2048, QImage::Format_Grayscale8);
    picture.fill(128);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(50);
    writer.setOptimizedWrite(true);
    writer.write(picture);
    constexpr qsizetype kMax = 22 * 1024;
    if (jpeg.size() > kMax) {
        jpeg.truncate(kMax - 2);
        jpeg.append("\xFF\xD9", 2);
    }
    fixture::JpegSpec spec = fixture::JpegSpec::typical();
    spec.thumb = fixture::JpegSpec::Thumb::Jpeg;
    spec.thumbJpeg = jpeg;
    spec.mainSize = QSize(640, 480);
    return spec;
}

bool writeBytes(const QString& path, const QByteArray& head, const QByteArray& tail)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(head) == head.size()
           && f.write(tail) == tail.size();
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_make_folder DIR N [--hostile]\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const int n = std::atoi(argv[2]);
    const bool hostile = argc > 3 && std::strcmp(argv[3], "--hostile") == 0;
    if (!QDir().mkpath(folder))
        return 1;
    std::mt19937 rng(20240517);
    const std::vector<QByteArray> mains = hostile ? std::vector<QByteArray>{} : mainImages(rng);
    const QByteArray hostileFile = hostile ? fixture::makeJpeg(hostileSpec()) : QByteArray();
    qint64 total = 0;
    for (int i = 0; i < n; ++i) {
        const QString name = QStringLiteral("IMG_%1.JPG").arg(i, 5, 10, QLatin1Char('0'));
        QByteArray head = hostileFile;
        QByteArray tail;
        if (!hostile) {
            head = fixture::makeJpeg(cameraSpec(rng));
            head.chop(2);   // the end marker: the main image follows
            tail = mains[rng() % mains.size()];
        }
        if (!writeBytes(QDir(folder).filePath(name), head, tail)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
            return 1;
        }
        total += head.size() + tail.size();
    }
    std::printf("%d files, %.1f MB in %s\n", n, double(total) / (1024 * 1024), qPrintable(folder));
    return 0;
}
