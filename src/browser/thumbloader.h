#pragma once
// Runs the browser's background jobs for one ThumbListModel: folder loads,
// whose typed result fills the model, and other jobs (the export of every
// thumbnail) whose typed result goes to the caller's completion.
//
// Rules:
// - The latest load wins: a load while a load runs stops it and leaves it
//   behind, never joined (it may wait on a volume that stopped answering).
// - A load, or emptying the grid, while another job runs (an export) never
//   drops that job: the request waits and runs when the job has ended, the
//   latest request winning. Starting a job while one runs is refused.
// - The model is locked while any job runs.
// - Closing (cancel) stops the worker, leaves it behind and forgets waiting
//   requests.

#include "browser/folderloadjob.h"
#include "browser/jobrunner.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

class ThumbListModel;

class ThumbLoader : public QObject {
    Q_OBJECT
public:
    explicit ThumbLoader(ThumbListModel& model, QObject* parent = nullptr);
    ~ThumbLoader() override;

    // Loads a folder into the model. A path that names no folder changes
    // nothing (found out on the worker). Returns false when the load waits
    // for a running job.
    bool load(const QString& folder);
    // Stops any load and empties the model (after a running export).
    void clear();
    // Runs a job whose result goes to done on the main thread. Refused
    // (false, job dropped, done not called) while any job runs.
    template <class Result>
    bool start(std::unique_ptr<ResultJob<Result>> job, std::function<void(Result)> done);

    // "中止": the running job ends at its next unit of work and reports; a
    // load hands over the pictures read so far, leaving behind the readers
    // that still wait on theirs. A job still waiting on a volume that
    // stopped answering half a second later (a load still listing its
    // folder) is dropped, a load leaving the grid empty.
    void requestStop();
    // Stops the worker and leaves it behind; nothing is handed over.
    void cancel();

    bool busy() const { return runner_.busy(); }
    int mode() const { return runner_.mode(); }
    // A folder load waits for the running job; empty for none.
    std::optional<QString> waitingLoad() const { return waiting_; }
    // Blocks until every job, waiting loads included, has been handed over;
    // for tests and command-line drivers.
    void waitForFinished();
    JobRunner& runner() { return runner_; }

signals:
    void started(int mode, const QString& statusText, int maximum);
    void rangeChanged(int maximum);
    void progressChanged(int value);
    // A load was handed over and the model holds its items; a load that
    // could not read its folder, or failed, carries the error.
    void loaded(const FolderLoadResult& result);
    // A job other than a load failed: its completion is not called.
    void jobFailed(int mode);
    // The progress controls may hide.
    void ended(int mode);

private:
    void startLoad(const QString& folder);
    void onFinished(WorkerJob* job);
    void onEnded(int mode);
    bool startJob(std::unique_ptr<WorkerJob> job, std::function<void(WorkerJob&)> done);

    ThumbListModel& model_;
    JobRunner runner_;
    std::function<void(WorkerJob&)> done_;
    // A waiting load; an empty path empties the model.
    std::optional<QString> waiting_;
};

template <class Result>
bool ThumbLoader::start(std::unique_ptr<ResultJob<Result>> job, std::function<void(Result)> done)
{
    auto* typed = job.get();
    return startJob(std::move(job), [typed, done = std::move(done)](WorkerJob&) {
        if (done)
            done(typed->takeResult());
    });
}
