// Decode time per file on generated camera-like files, read from memory and
// from a file on disk.
#include "exif/exifgps.h"
#include "exif/exifprobe.h"
#include "support/jpegwriter.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using fixture::JpegSpec;

// Builds a small camera-like JPEG in memory from the typical fixture in the given byte order, with
// a 640 x 480 main image, a thumbnail of the requested kind and an orientation tag in the
// thumbnail's directory.
QByteArray file(JpegSpec::Thumb kind, fixture::Order order)
{
    JpegSpec s = JpegSpec::typical(order);
    s.thumb = kind;
    s.thumbOrientation = 6;
    s.mainSize = {640, 480};
    return fixture::makeJpeg(s);
}

void GetExifFromMemory(benchmark::State& state)
{
    // state.range(0) carries the integer value of fixture::Order, registered below as II and MM,
    // so one function measures both byte orders.
    const QByteArray bytes = file(JpegSpec::Thumb::Jpeg, fixture::Order(state.range(0)));
    // The reader is set up once outside the loop, so only the repeated GetExif on the same bytes
    // is timed.
    exifGPS r;
    r.setSourceBytes(bytes);
    for (auto _ : state) {
        r.GetExif();
        benchmark::DoNotOptimize(r.ret);
    }
}
BENCHMARK(GetExifFromMemory)->Arg(int(fixture::Order::II))->Arg(int(fixture::Order::MM))->Unit(benchmark::kMicrosecond);

void GetThumbNailFromMemory(benchmark::State& state)
{
    // Argument 0 selects a JPEG thumbnail and argument 1 an Rgb one, giving one run per thumbnail
    // kind.
    const auto kind = state.range(0) ? JpegSpec::Thumb::Rgb : JpegSpec::Thumb::Jpeg;
    const QByteArray bytes = file(kind, fixture::Order::II);
    exifGPS r;
    r.Orientation = true;
    r.NoThumb = true;
    r.setSourceBytes(bytes);
    for (auto _ : state) {
        r.GetThumbNail();
        benchmark::DoNotOptimize(r.Thumbnail);
    }
}
BENCHMARK(GetThumbNailFromMemory)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void GetThumbNailFromFile(benchmark::State& state)
{
    // The temporary directory lives until the function returns, so the file stays on disk for
    // every iteration and is removed afterwards.
    QTemporaryDir dir;
    const QString path = dir.filePath("a.jpg");
    fixture::JpegSpec s = JpegSpec::typical();
    s.mainSize = {1600, 1200};
    fixture::writeJpeg(path, s);
    exifGPS r;
    r.Orientation = true;
    // Setting fitem instead of source bytes makes every GetThumbNail read the file from disk.
    r.fitem = path;
    for (auto _ : state) {
        r.GetThumbNail();
        benchmark::DoNotOptimize(r.Thumbnail);
    }
}
BENCHMARK(GetThumbNailFromFile)->Unit(benchmark::kMicrosecond);

void ProbeFile(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.jpg");
    fixture::writeJpeg(path, JpegSpec::typical());
    for (auto _ : state)
        benchmark::DoNotOptimize(probeExif(path));
}
BENCHMARK(ProbeFile)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // The platform is chosen when QGuiApplication is constructed, so this must come first;
    // offscreen lets the benchmark start without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Initialize takes Google Benchmark's own flags from argc and argv before the runs.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
