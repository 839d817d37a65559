// Seed corpus of the Exif fuzzer. Without arguments it runs the fuzz entry
// over every seed and over cut copies of a few of them (an ordinary test);
// with --write DIR it writes the seeds as files for the fuzzer.
#include "support/exifseeds.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

void run(const QByteArray& b)
{
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(b.constData()), size_t(b.size()));
}

int writeSeeds(const QString& dirPath)
{
    QDir().mkpath(dirPath);
    for (const fixture::NamedFile& f : fixture::exifSeedFiles()) {
        QFile out(QDir(dirPath).filePath(f.name));
        if (!out.open(QIODevice::WriteOnly) || out.write(f.bytes) != f.bytes.size())
            return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == QLatin1String("--write"))
        return writeSeeds(args[2]);

    const QList<fixture::NamedFile> seeds = fixture::exifSeedFiles();
    for (const fixture::NamedFile& f : seeds)
        run(f.bytes);
    // Cut copies: every length of the smaller seeds at a coarse stride.
    for (const fixture::NamedFile& f : seeds.mid(0, 4))
        for (qsizetype n = 0; n < f.bytes.size(); n += 7)
            run(f.bytes.left(n));
    std::printf("%lld seeds ran clean\n", static_cast<long long>(seeds.size()));
    return 0;
}
