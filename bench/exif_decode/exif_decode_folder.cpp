// exif_decode_folder FOLDER [ROUNDS]: decode time per file of the Exif
// reader over the files of a folder, as the folder load runs it
// (GetThumbNail with orientation and placeholder on), and of GetExif alone.
#include "exif/exifgps.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>

#include <cstdio>

namespace {

// Totals for one timed pass: files counts each file once per round, ok counts calls that returned
// true, and nanoseconds is the wall time of the whole pass.
struct Tally {
    qint64 files = 0;
    qint64 ok = 0;
    qint64 nanoseconds = 0;
};

// Every path is run through op, rounds times, under one clock; for example 50 files over 3 rounds
// give files = 150, which report divides the total time by.
template <typename Op>
Tally timeOver(const QStringList& paths, int rounds, Op op)
{
    Tally t;
    QElapsedTimer clock;
    clock.start();
    for (int round = 0; round < rounds; ++round) {
        for (const QString& p : paths) {
            ++t.files;
            t.ok += op(p) ? 1 : 0;
        }
    }
    t.nanoseconds = clock.nsecsElapsed();
    return t;
}

void report(const char* what, const Tally& t)
{
    // An empty folder gives zero files, so 0 is printed instead of dividing by zero.
    const double us = t.files ? double(t.nanoseconds) / 1000.0 / double(t.files) : 0.0;
    std::printf("%-12s %8lld files  %8lld ret true  %10.1f us/file\n", what,
                static_cast<long long>(t.files), static_cast<long long>(t.ok), us);
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fputs("usage: exif_decode_folder FOLDER [ROUNDS]\n", stderr);
        return 2;
    }
    // ROUNDS defaults to 3; a value below 1, or text that toInt turns into 0, becomes 1.
    const int rounds = args.size() > 2 ? qMax(1, args[2].toInt()) : 3;
    const QDir dir(args[1]);
    QStringList paths;
    // Every regular file is taken, sorted by name, with no check of its type.
    for (const QFileInfo& fi : dir.entryInfoList(QDir::Files, QDir::Name))
        paths.append(fi.filePath());

    // One reader is reused for every file; assigning fitem before each call selects the file.
    exifGPS thumbs;
    thumbs.Orientation = true;
    thumbs.NoThumb = true;
    thumbs.setPlaceholder(exifGPS::makeNoThumbPicture());
    report("GetThumbNail", timeOver(paths, rounds, [&thumbs](const QString& p) {
               thumbs.fitem = p;
               thumbs.GetThumbNail();
               return thumbs.ret;
           }));
    // A second reader with default settings, so GetExif is timed without the thumbnail options.
    exifGPS exif;
    report("GetExif", timeOver(paths, rounds, [&exif](const QString& p) {
               exif.fitem = p;
               exif.GetExif();
               return exif.ret;
           }));
    return 0;
}
