#include "browser/jobrunner.h"

#include <QCoreApplication>
#include <QThread>

JobRunner::JobRunner(QObject* parent) : QObject(parent)
{
    timer_.setInterval(10);
    connect(&timer_, &QTimer::timeout, this, &JobRunner::onTick);
    connect(this, &JobRunner::workerDone, this, &JobRunner::onWorkerDone, Qt::QueuedConnection);
}

JobRunner::~JobRunner()
{
    ctl_.stop = true;
    if (thread_)
        thread_->wait();
}

void JobRunner::joinAndDrop()
{
    if (thread_) {
        ctl_.stop = true;
        thread_->wait();
        thread_.reset();
    }
    job_.reset();
    ++generation_;   // a hand-over still queued for the dropped job is ignored
}

void JobRunner::start(std::unique_ptr<WorkerJob> job)
{
    if (!job)
        return;
    joinAndDrop();
    ctl_.stop = false;
    ctl_.end = false;
    ctl_.progress = 0;
    ctl_.maximum = -1;
    failed_ = false;
    shownProgress_ = -1;
    shownMaximum_ = -1;
    job_ = std::move(job);
    mode_ = job_->mode();
    emit started(mode_, job_->statusText(), job_->progressMaximum());

    const quint64 gen = generation_;
    WorkerJob* const work = job_.get();
    thread_.reset(QThread::create([this, work, gen] {
        try {
            work->run(ctl_);
        } catch (...) {
            // A failed job ends like a finished one, so the window never
            // waits forever; the receiver learns of the failure.
            failed_ = true;
        }
        ctl_.end = true;
        emit workerDone(gen);
    }));
    timer_.start();
    thread_->start();
}

void JobRunner::requestStop()
{
    ctl_.stop = true;
}

void JobRunner::cancel()
{
    const int was = mode_;
    joinAndDrop();
    timer_.stop();
    mode_ = 0;
    if (was != 0)
        emit ended(was);
}

void JobRunner::onTick()
{
    const int m = ctl_.maximum.load();
    if (m >= 0 && m != shownMaximum_) {
        shownMaximum_ = m;
        emit rangeChanged(m);
    }
    const int v = ctl_.progress.load();
    if (v != shownProgress_) {
        shownProgress_ = v;
        emit progressChanged(v);
    }
}

void JobRunner::onWorkerDone(quint64 generation)
{
    if (generation != generation_ || !job_)
        return;
    thread_->wait();
    thread_.reset();
    timer_.stop();
    onTick();   // the last figures, so a finished bar shows full
    std::unique_ptr<WorkerJob> done = std::move(job_);
    const int was = mode_;
    mode_ = 0;
    emit finished(done.get());
    if (mode_ == 0)   // a receiver may already have started the next job
        emit ended(was);
}

void JobRunner::waitForFinished()
{
    while (busy()) {
        if (thread_)
            thread_->wait();
        QCoreApplication::sendPostedEvents(this);
    }
}
