// Decode time per file, with and without the Exif sub-directory and the GPS
// directory, on generated files; or per file of a folder given on the
// command line:
//   gps_decode [benchmark options]       generated files, Google Benchmark
//   gps_decode --folder DIR [ROUNDS]     every regular file of DIR, GetExif
//   gps_decode --write DIR               writes the generated files to DIR
#include "support/alltags.h"

#include "exif/exifgps.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <cstdio>

namespace {

// The reader is given the bytes once and the same input is decoded on each iteration; the GPS
// dictionary's count is passed to DoNotOptimize so the decode's result stays observed.
void decodeBytes(benchmark::State& state, const QByteArray& bytes)
{
    exifGPS reader;
    reader.setSourceBytes(bytes);
    for (auto _ : state) {
        reader.GetExif();
        benchmark::DoNotOptimize(reader.IFDg.count());
    }
}

// Comparing this with the all-tags runs shows the cost the Exif sub-directory and GPS directory
// add to a decode.
void BM_GetExif_WithoutSubDirectories(benchmark::State& state)
{
    decodeBytes(state, fixture::makeJpeg(fixture::withoutSubDirectories(fixture::Order::II)));
}
void BM_GetExif_Typical(benchmark::State& state)
{
    decodeBytes(state, fixture::makeJpeg(fixture::JpegSpec::typical(fixture::Order::II)));
}
void BM_GetExif_AllExifAndGpsTags_II(benchmark::State& state)
{
    decodeBytes(state, fixture::makeJpeg(fixture::allTagsSpec(fixture::Order::II)));
}
// The same tags in big-endian order, measuring the byte-swapping path against the II run above.
void BM_GetExif_AllExifAndGpsTags_MM(benchmark::State& state)
{
    decodeBytes(state, fixture::makeJpeg(fixture::allTagsSpec(fixture::Order::MM)));
}
BENCHMARK(BM_GetExif_WithoutSubDirectories);
BENCHMARK(BM_GetExif_Typical);
BENCHMARK(BM_GetExif_AllExifAndGpsTags_II);
BENCHMARK(BM_GetExif_AllExifAndGpsTags_MM);

// Times GetExif over every regular file of dir, sorted by name, for the given number of rounds; a
// folder without files returns 1.
int decodeFolder(const QString& dir, int rounds)
{
    const QFileInfoList files = QDir(dir).entryInfoList(QDir::Files, QDir::Name);
    if (files.isEmpty()) {
        std::fprintf(stderr, "no files in %s\n", qPrintable(dir));
        return 1;
    }
    int withExif = 0;
    int withGps = 0;
    exifGPS reader;
    QElapsedTimer timer;
    timer.start();
    for (int round = 0; round < rounds; ++round) {
        for (const QFileInfo& f : files) {
            reader.fitem = f.filePath();
            reader.GetExif();
            // Counting only in round 0 counts each file once: a file counts when, after its
            // decode, IFDe or IFDg is non-empty.
            if (round == 0) {
                withExif += reader.IFDe.isEmpty() ? 0 : 1;
                withGps += reader.IFDg.isEmpty() ? 0 : 1;
            }
        }
    }
    // Total nanoseconds divided by 1000 and by rounds times files; for example 5 rounds of 200
    // files taking 1,000,000,000 ns give 1000 us per file.
    const double perFile = double(timer.nsecsElapsed()) / 1000.0 / double(rounds * files.size());
    std::printf("%lld files (%d with Exif sub-directory, %d with GPS), %d rounds: %.1f us per file\n",
                static_cast<long long>(files.size()), withExif, withGps, rounds, perFile);
    return 0;
}

int writeFixtures(const QString& dir)
{
    QDir().mkpath(dir);
    // The chain of && stops at the first write that fails, so the later fixtures are then not
    // written and 1 is returned.
    const bool ok = fixture::writeJpeg(dir + "/all_tags_ii.jpg", fixture::allTagsSpec(fixture::Order::II))
                    && fixture::writeJpeg(dir + "/all_tags_mm.jpg", fixture::allTagsSpec(fixture::Order::MM))
                    && fixture::writeJpeg(dir + "/typical.jpg", fixture::JpegSpec::typical());
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    // Checked before benchmark::Initialize, so these options never reach Google Benchmark; ROUNDS
    // defaults to 5, and atoi's 0 for non-numbers is raised to 1.
    if (argc >= 3 && QByteArray(argv[1]) == "--folder")
        return decodeFolder(QString::fromLocal8Bit(argv[2]), argc >= 4 ? std::max(1, atoi(argv[3])) : 5);
    if (argc >= 3 && QByteArray(argv[1]) == "--write")
        return writeFixtures(QString::fromLocal8Bit(argv[2]));
    // Any other arguments are left to Google Benchmark's flag parsing.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
