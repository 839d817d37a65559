#include "browser/detachedwork.h"

#include "platform/threadname.h"

#include <QCoreApplication>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

struct DetachedWork::Outbox::Gate {
    std::mutex mutex;
    std::condition_variable news;
    QObject* receiver = nullptr;   // null once the receiver has gone
    quint64 events = 0;            // replies posted and works ended
};

void DetachedWork::Outbox::post(Reply reply) const
{
    const std::lock_guard<std::mutex> lock(gate_->mutex);
    ++gate_->events;
    gate_->news.notify_all();
    // Posted under the lock: the receiver cannot go in between, and a call
    // still queued when it goes goes with it. The receiver takes the lock
    // too before it runs the reply, so all the work wrote is seen there
    // (also by ThreadSanitizer, which does not see inside Qt's event queue).
    if (gate_->receiver && reply) {
        QMetaObject::invokeMethod(
            gate_->receiver,
            [gate = gate_, reply = std::move(reply)] {
                { const std::lock_guard<std::mutex> seen(gate->mutex); }
                reply();
            },
            Qt::QueuedConnection);
    }
}

DetachedWork::DetachedWork(QObject* receiver) : gate_(std::make_shared<Outbox::Gate>())
{
    gate_->receiver = receiver;
}

DetachedWork::~DetachedWork()
{
    const std::lock_guard<std::mutex> lock(gate_->mutex);
    gate_->receiver = nullptr;
}

bool DetachedWork::start(const char* name, std::function<void(const Outbox&)> work)
{
    try {
        std::thread([gate = gate_, name, work = std::move(work)] {
            // Recognisable among the threads waiting on a hung volume.
            Platform::nameThisThread(name);
            const Outbox out(gate);
            try {
                work(out);
            } catch (...) {
                // The work's owner learns nothing more; its token stays
                // unanswered, as for a volume that never answers.
            }
            out.post(nullptr);   // wakes waitUntil for the work's end
        }).detach();
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

void DetachedWork::waitUntil(const std::function<bool()>& done)
{
    QObject* receiver = gate_->receiver;
    for (;;) {
        // Asked before delivering: what a worker posted before it made done()
        // hold is then delivered too.
        const bool finished = done();
        QCoreApplication::sendPostedEvents(receiver, QEvent::MetaCall);
        if (finished || done())
            return;
        std::unique_lock<std::mutex> lock(gate_->mutex);
        gate_->news.wait(lock, [this] { return gate_->events != seen_; });
        seen_ = gate_->events;
    }
}
