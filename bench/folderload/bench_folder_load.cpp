// Runs the grid's folder load on the worker thread, exactly as the window
// does (loader, model, the model's picture cache), on the folder given as
// argument, then decodes what the first screen shows, and prints what it
// found and how long each step took.

#include "browser/gridlayout.h"
#include "browser/gridpainter.h"
#include "browser/thumblistmodel.h"
#include "browser/thumbloader.h"
#include "core/appinit.h"
#include "platform/loosethreads.h"
#include "peakmemory.h"

#include <QElapsedTimer>
#include <QCoreApplication>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

// The grid of a window of this size: what the first screen shows.
constexpr int kScreenWidth = 725;
constexpr int kScreenHeight = 605;

// Asks the model for every picture the first screen paints; returns how many.
int decodeFirstScreen(ThumbListModel& model)
{
    model.layout(kScreenWidth);
    int shown = 0;
    for (int i = 0; i < model.count(); ++i) {
        if (GridPainter::reaches(*model.item(i), 0, kScreenHeight)) {
            model.picture(i);
            ++shown;
        }
    }
    return shown;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_folder_load DIR [STOP_AFTER_MS]\n");
        return 2;
    }
    // The default preferences, not the user's file: runs stay comparable.
    AppInit::InitColor();
    AppInit::InitPref(Qt::blue);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const double before = peakMemoryMB();

    QElapsedTimer clock;
    clock.start();
    ThumbListModel model;
    ThumbLoader loader(model);
    int entries = 0;
    QObject::connect(&loader, &ThumbLoader::loaded,
                     [&](const FolderLoadResult& result) { entries = result.entries; });
    // With a second argument the stop button is pressed after that many
    // milliseconds; the time from the press to the hand-over is reported.
    const int stopAfter = argc > 2 ? std::atoi(argv[2]) : -1;
    qint64 stopAt = -1;
    qint64 handedOver = -1;
    QObject::connect(&loader, &ThumbLoader::ended, [&] {
        handedOver = clock.elapsed();
        app.quit();
    });
    if (stopAfter >= 0)
        QTimer::singleShot(stopAfter, [&] {
            stopAt = clock.elapsed();
            loader.requestStop();
        });
    loader.load(folder);
    app.exec();
    const int shown = decodeFirstScreen(model);
    const qint64 firstScreen = clock.elapsed();
    if (stopAt >= 0)
        std::printf("stop_to_handover_ms %lld\n", static_cast<long long>(handedOver - stopAt));

    qint64 pixels = 0;
    qint64 kept = 0;
    for (const ItemRecord& r : model.items()) {
        pixels += qint64(r.w) * r.h;
        kept += r.jpeg.size() + r.pict.sizeInBytes();
    }
    std::printf("files %d\nthumbnails %d\npixels %lld\nkept_mb %.1f\nhandover_ms %lld\n"
                "first_screen_items %d\nfirst_screen_ms %lld\ncache_mb %.1f\npeak_mb %.1f\nstart_mb %.1f\n",
                entries, model.count(), static_cast<long long>(pixels), double(kept) / (1024 * 1024),
                static_cast<long long>(handedOver), shown, static_cast<long long>(firstScreen),
                double(model.pictureCache().bytes()) / (1024 * 1024), peakMemoryMB(), before);
    // Readers a stop left behind end before the statics they use.
    return Platform::LooseThreads::finish(0, std::chrono::seconds(2));
}
