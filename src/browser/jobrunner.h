#pragma once
// Runs one WorkerJob at a time on a worker thread and reports its progress
// every 10 ms. The latest request wins: starting a job while one runs asks
// the running one to stop and leaves it behind, never joined, since it may
// be waiting in a file system that stopped answering; its results are
// dropped. Destroying the runner leaves its job behind the same way.

#include "browser/detachedwork.h"
#include "browser/workerjob.h"

#include <QObject>
#include <QTimer>

#include <algorithm>
#include <atomic>

#include <memory>

class JobRunner : public QObject {
    Q_OBJECT
public:
    explicit JobRunner(QObject* parent = nullptr);
    ~JobRunner() override;

    void start(std::unique_ptr<WorkerJob> job);

    // The stop button: the job ends at its next unit of work and is handed
    // over with what it has done (a job whose units may wait on a slow
    // volume does not wait for them). A job that has not ended within half
    // a second waits on a volume that stopped answering: it is left behind
    // (leftBehind) and hands nothing over.
    void requestStop();

    // Asks the running job to stop and drops it without handing it over;
    // returns at once, but for a job that writes files, which is given up
    // to half a second to finish the file in hand.
    void cancel();

    // The running job's mode; 0 when idle. Non-zero until the job has been
    // handed over, so the grid stays inert until then.
    int mode() const { return mode_; }
    bool busy() const { return mode_ != 0; }
    // The running job's progress, else the last job's last figure.
    int progress() const { return run_ ? run_->ctl.progress.load() : std::max(shownProgress_, 0); }
    // The job handed over by finished() ended by an exception; its results
    // are whatever it had made.
    bool jobFailed() const { return failed_; }

    // Blocks until the running job has ended and has been handed over; for
    // tests and command-line drivers. Returns at once when idle.
    void waitForFinished();

signals:
    void started(int mode, const QString& statusText, int maximum);
    void progressChanged(int value);
    // The job found its amount of work on the worker (the folder load's entries).
    void rangeChanged(int maximum);
    // Emitted on the main thread once the job has ended (normally or after a
    // stop) and mode() is 0. The job lives until the
    // emission returns; receivers move its results out.
    void finished(WorkerJob* job);
    // The progress controls may hide: emitted after finished(), after
    // cancel() and after leftBehind().
    void ended(int mode);
    // A stopped job did not end in time and was dropped.
    void leftBehind(int mode);

private:
    // One job and what its worker shares with the window; the worker holds
    // a share of its own, so a job left behind keeps all it touches.
    struct Run {
        WorkerJob::Control ctl;
        std::unique_ptr<WorkerJob> job;
        std::atomic<bool> failed{false};
    };

    void onTick();
    void onWorkerDone(quint64 generation);
    void onStopOverdue();
    void leaveBehind();
    void letWriterFinish();

    std::shared_ptr<Run> run_;
    QTimer timer_;
    QTimer stopPatience_;
    quint64 generation_ = 0;
    int mode_ = 0;
    int shownProgress_ = -1;
    int shownMaximum_ = -1;
    bool failed_ = false;
    DetachedWork workers_;
};
