#pragma once
// Runs one WorkerJob at a time on a real worker thread and reports its
// progress every 10 ms. The latest request wins: starting a job while one
// runs stops and joins the running one first and drops its results.
// Destroying the runner stops and joins the worker.

#include "browser/workerjob.h"

#include <QObject>
#include <QTimer>

#include <atomic>

#include <memory>

class QThread;

class JobRunner : public QObject {
    Q_OBJECT
public:
    explicit JobRunner(QObject* parent = nullptr);
    ~JobRunner() override;

    void start(std::unique_ptr<WorkerJob> job);

    // The stop button: the job ends at its next unit of work and is handed
    // over with what it has done.
    void requestStop();

    // Stops and joins the running job and drops it without handing it over.
    void cancel();

    // The running job's mode; 0 when idle. Non-zero until the job has been
    // handed over, so the grid stays inert until then.
    int mode() const { return mode_; }
    bool busy() const { return mode_ != 0; }
    int progress() const { return ctl_.progress.load(); }
    // The job handed over by finished() ended by an exception; its results
    // are whatever it had made.
    bool jobFailed() const { return failed_.load(); }

    // Blocks until the running job has ended and has been handed over; for
    // tests and command-line drivers. Returns at once when idle.
    void waitForFinished();

signals:
    void started(int mode, const QString& statusText, int maximum);
    void progressChanged(int value);
    // The job found its amount of work on the worker (the folder load's entries).
    void rangeChanged(int maximum);
    // Emitted on the main thread once the job has ended (normally or after a
    // stop), the thread is joined and mode() is 0. The job lives until the
    // emission returns; receivers move its results out.
    void finished(WorkerJob* job);
    // The progress controls may hide: emitted after finished() and after cancel().
    void ended(int mode);

    // From the worker thread; delivered queued to the runner's thread.
    void workerDone(quint64 generation);

private:
    void onTick();
    void onWorkerDone(quint64 generation);
    void joinAndDrop();

    WorkerJob::Control ctl_;
    std::unique_ptr<WorkerJob> job_;
    std::unique_ptr<QThread> thread_;
    QTimer timer_;
    quint64 generation_ = 0;
    int mode_ = 0;
    int shownProgress_ = -1;
    int shownMaximum_ = -1;
    std::atomic<bool> failed_{false};
};
