// Extracts the embedded thumbnails of the folder given as first argument
// into the folder given as second, through the application's own extraction
// (collect, then writeAll with its guard of the originals), and prints what
// it did, how long each step took and the peak memory. Every question about
// replacing a file is answered スキップ, so a run never changes a file that
// was there: runs into the same folder start from the same state.

#include "app/cautionalert.h"
#include "app/thumbextraction.h"
#include "core/picturetypes.h"
#include "../folderload/peakmemory.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

namespace {

class KeepingPresenter : public CautionAlertPresenter {
public:
    void beep() override {}
    AlertAnswer present(const CautionAlert& alert) override
    {
        ++(alert.buttons >= 2 ? questions : reports);
        return alert.buttons >= 2 ? AlertAnswer::Cancel : AlertAnswer::Action;
    }
    int questions = 0;
    int reports = 0;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_thumb_extract PICTURES_FOLDER DESTINATION\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString dest = QString::fromLocal8Bit(argv[2]);
    KeepingPresenter alerts;
    Globals::setCautionAlertPresenter(&alerts);
    const PictureTypeMatcher matcher{QStringList{QStringLiteral("JPEG:jpe;jpeg;jpg")}};

    QElapsedTimer clock;
    clock.start();
    const QList<ExtractedThumb> records = ThumbExtraction::collect(folder, matcher, false);
    const qint64 collected = clock.elapsed();
    const ExtractionResult r = ThumbExtraction::writeAll(records, dest, nullptr);
    const qint64 wrote = clock.elapsed() - collected;
    Globals::setCautionAlertPresenter(nullptr);

    std::printf("pictures %lld\nwritten %d\nskipped %d\noriginals %d\nfailed %d\nquestions %d\n"
                "reports %d\ncollect_ms %lld\nwrite_ms %lld\npeak_mb %.1f\n",
                static_cast<long long>(records.size()), r.written, r.skipped, r.originals, r.failed,
                alerts.questions, alerts.reports, static_cast<long long>(collected),
                static_cast<long long>(wrote), peakMemoryMB());
    return r.failed == 0 ? 0 : 1;
}
