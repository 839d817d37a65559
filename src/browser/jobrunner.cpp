#include "browser/jobrunner.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace {
// A job that has not reached its next unit of work by then waits in the
// kernel; a scan between two files takes far less.
constexpr int kStopPatienceMs = 500;
} // namespace

JobRunner::JobRunner(QObject* parent) : QObject(parent)
{
    timer_.setInterval(10);
    connect(&timer_, &QTimer::timeout, this, &JobRunner::onTick);
    stopPatience_.setSingleShot(true);
    stopPatience_.setInterval(kStopPatienceMs);
    connect(&stopPatience_, &QTimer::timeout, this, &JobRunner::onStopOverdue);
}

JobRunner::~JobRunner()
{
    leaveBehind();
}

void JobRunner::leaveBehind()
{
    stopPatience_.stop();
    if (run_)
        run_->ctl.stop = true;
    run_.reset();
    ++generation_;   // a hand-over still queued for the dropped job is ignored
}

void JobRunner::start(std::unique_ptr<WorkerJob> job)
{
    if (!job)
        return;
    leaveBehind();
    failed_ = false;
    shownProgress_ = -1;
    shownMaximum_ = -1;
    auto run = std::make_shared<Run>();
    run->job = std::move(job);
    run_ = run;
    mode_ = run->job->mode();
    emit started(mode_, run->job->statusText(), run->job->progressMaximum());

    const quint64 gen = generation_;
    timer_.start();
    const bool began = workers_.start(run->job->threadName(), [run, gen, this](const DetachedWork::Outbox& out) {
        try {
            run->job->run(run->ctl);
        } catch (...) {
            // A failed job ends like a finished one, so the window never
            // waits forever; the receiver learns of the failure.
            run->failed = true;
        }
        run->ctl.end = true;
        // Runs on the runner's thread, and only while the runner lives.
        out.post([this, gen] { onWorkerDone(gen); });
    });
    if (!began) {
        run->failed = true;
        onWorkerDone(gen);
    }
}

void JobRunner::requestStop()
{
    if (!run_)
        return;
    run_->ctl.stop = true;
    if (!stopPatience_.isActive())
        stopPatience_.start();
}

void JobRunner::onStopOverdue()
{
    if (!run_)
        return;
    const int was = mode_;
    leaveBehind();
    timer_.stop();
    mode_ = 0;
    emit leftBehind(was);
    if (mode_ == 0)
        emit ended(was);
}

void JobRunner::letWriterFinish()
{
    if (!run_ || !run_->job->writesFiles())
        return;
    run_->ctl.stop = true;
    // A healthy writer reaches its next unit of work long before; one whose
    // volume stopped answering is left behind all the same.
    const QDeadlineTimer deadline(kStopPatienceMs);
    while (!run_->ctl.end.load() && !deadline.hasExpired())
        QThread::msleep(2);
}

void JobRunner::cancel()
{
    const int was = mode_;
    letWriterFinish();
    leaveBehind();
    timer_.stop();
    mode_ = 0;
    if (was != 0)
        emit ended(was);
}

void JobRunner::onTick()
{
    if (!run_)
        return;
    const int m = run_->ctl.maximum.load();
    if (m >= 0 && m != shownMaximum_) {
        shownMaximum_ = m;
        emit rangeChanged(m);
    }
    const int v = run_->ctl.progress.load();
    if (v != shownProgress_) {
        shownProgress_ = v;
        emit progressChanged(v);
    }
}

void JobRunner::onWorkerDone(quint64 generation)
{
    if (generation != generation_ || !run_)
        return;
    timer_.stop();
    stopPatience_.stop();
    onTick();   // the last figures, so a finished bar shows full
    const std::shared_ptr<Run> done = std::move(run_);
    failed_ = done->failed.load();
    const int was = mode_;
    mode_ = 0;
    emit finished(done->job.get());
    if (mode_ == 0)   // a receiver may already have started the next job
        emit ended(was);
}

void JobRunner::waitForFinished()
{
    workers_.waitUntil([this] { return !busy(); });
}
