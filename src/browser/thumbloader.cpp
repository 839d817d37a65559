/*
 * Wraps a JobRunner for one model: it forwards progress, locks the model when a job starts and
 * follows the runner's busy state when one ends. A load's result replaces the model's items;
 * another job's result goes to the completion stored in done_. A load or emptying asked for while
 * a non-load job runs is parked in waiting_, the latest request replacing earlier ones, and
 * onEnded runs it once the runner is idle.
 */
#include "browser/thumbloader.h"

#include "browser/thumblistmodel.h"

#include <QCoreApplication>
#include <QFileInfo>

ThumbLoader::ThumbLoader(ThumbListModel& model, QObject* parent) : QObject(parent), model_(model)
{
    // Locked before any progress arrives, so the model refuses changes while the worker holds its
    // copy.
    connect(&runner_, &JobRunner::started, this, [this](int mode, const QString& text, int max) {
        model_.setLocked(true);
        emit started(mode, text, max);
    });
    connect(&runner_, &JobRunner::rangeChanged, this, &ThumbLoader::rangeChanged);
    connect(&runner_, &JobRunner::progressChanged, this, &ThumbLoader::progressChanged);
    connect(&runner_, &JobRunner::finished, this, &ThumbLoader::onFinished);
    connect(&runner_, &JobRunner::ended, this, &ThumbLoader::onEnded);
    // For modes other than a load, the model is left as it is.
    connect(&runner_, &JobRunner::leftBehind, this, [this](int mode) {
        // A load that did not stop (its volume does not answer) shows
        // nothing; a left job's completion is never called.
        done_ = nullptr;
        if (mode == FolderLoadJob::kMode) {
            model_.setLocked(false);
            model_.clear();
        }
    });
}

ThumbLoader::~ThumbLoader()
{
    runner_.cancel();
}

bool ThumbLoader::load(const QString& folder)
{
    // An empty path is ignored and counts as done.
    if (folder.isEmpty())
        return true;
    // The path alone: whether it names a folder is asked on the worker, as
    // the volume may not answer.
    const QString path = QFileInfo(folder).absoluteFilePath();
    // While a load runs, a new load replaces it directly; any other running job makes the path
    // wait.
    if (busy() && runner_.mode() != FolderLoadJob::kMode) {
        waiting_ = path;
        return false;
    }
    startLoad(path);
    return true;
}

void ThumbLoader::startLoad(const QString& folder)
{
    // A load has no completion; any one stored earlier is dropped.
    done_ = nullptr;
    // Chosen paths are tested on the worker: one that names no folder
    // changes nothing.
    runner_.start(std::make_unique<FolderLoadJob>(folder, ScanSettings::fromPreferences(), true));
}

void ThumbLoader::clear()
{
    // An empty waiting path makes onEnded empty the model.
    if (busy() && runner_.mode() != FolderLoadJob::kMode) {
        waiting_ = QString();
        return;
    }
    // Otherwise any waiting request is forgotten before the load is stopped.
    waiting_.reset();
    runner_.cancel();
    model_.clear();
}

bool ThumbLoader::startJob(std::unique_ptr<WorkerJob> job, std::function<void(WorkerJob&)> done)
{
    // Refused without storing done, so the running job's completion is kept.
    if (!job || busy())
        return false;
    done_ = std::move(done);
    runner_.start(std::move(job));
    return true;
}

void ThumbLoader::requestStop()
{
    runner_.requestStop();
}

void ThumbLoader::cancel()
{
    waiting_.reset();
    done_ = nullptr;
    runner_.cancel();
}

void ThumbLoader::onFinished(WorkerJob* job)
{
    model_.setLocked(false);
    const bool failed = runner_.jobFailed();
    if (auto* load = dynamic_cast<FolderLoadJob*>(job)) {
        FolderLoadResult result = load->takeResult();
        // A chosen path that named no folder is not an error.
        if (result.noFolder && !failed)
            return;   // the grid keeps what it showed
        if (failed && result.error.isEmpty())
            result.error = QStringLiteral("フォルダーを読み込めませんでした。");
        // A failed load still replaces the items, with whatever it read and the error.
        model_.setItems(std::move(result.items));
        // Leaves the moved-from list in a defined empty state before the result is emitted.
        result.items = {};
        emit loaded(result);
        return;
    }
    // Taken out before the call, so done_ no longer holds this completion while it runs.
    const auto done = std::move(done_);
    done_ = nullptr;
    if (failed)
        emit jobFailed(job->mode());
    else if (done)
        done(*job);
}

void ThumbLoader::onEnded(int mode)
{
    // Stays locked if another job is already running.
    model_.setLocked(busy());
    emit ended(mode);
    if (busy() || !waiting_)
        return;
    const QString folder = *waiting_;
    waiting_.reset();
    if (folder.isEmpty())
        model_.clear();
    else
        startLoad(folder);
}

void ThumbLoader::waitForFinished()
{
    // Repeats because onEnded may start a waiting load; sendPostedEvents delivers the runner's
    // queued signals so onFinished and onEnded run.
    while (busy() || waiting_) {
        runner_.waitForFinished();
        QCoreApplication::sendPostedEvents(this);
    }
}
