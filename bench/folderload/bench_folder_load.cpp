// Runs the grid's folder load on the worker thread, exactly as the grid does,
// on the folder given as argument, and prints what it found and how long it
// took.

#include "core/appinit.h"
#include "browser/folderloadjob.h"
#include "browser/jobrunner.h"
#include "peakmemory.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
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
    JobRunner runner;
    ItemList items;
    int entries = 0;
    QObject::connect(&runner, &JobRunner::finished, [&](WorkerJob* job) {
        if (auto* load = dynamic_cast<FolderLoadJob*>(job)) {
            entries = load->progressMaximum();
            items = load->takeItems();
        }
    });
    // With a second argument the stop button is pressed after that many
    // milliseconds; the time from the press to the hand-over is reported.
    const int stopAfter = argc > 2 ? std::atoi(argv[2]) : -1;
    qint64 stopAt = -1;
    qint64 handedOver = -1;
    QObject::connect(&runner, &JobRunner::ended, [&] {
        handedOver = clock.elapsed();
        app.quit();
    });
    if (stopAfter >= 0)
        QTimer::singleShot(stopAfter, [&] {
            stopAt = clock.elapsed();
            runner.requestStop();
        });
    runner.start(std::make_unique<FolderLoadJob>(folder, ScanSettings::fromPreferences()));
    app.exec();
    const qint64 ms = clock.elapsed();
    if (stopAt >= 0)
        std::printf("stop_to_handover_ms %lld\n", static_cast<long long>(handedOver - stopAt));

    qint64 pixels = 0;
    for (const ItemRecord& r : items)
        pixels += qint64(r.w) * r.h;
    std::printf("files %d\nthumbnails %zu\npixels %lld\ntime_ms %lld\npeak_mb %.1f\nstart_mb %.1f\n",
                entries, items.size(), static_cast<long long>(pixels), static_cast<long long>(ms),
                peakMemoryMB(), before);
    return 0;
}
