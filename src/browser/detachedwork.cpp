#include "browser/detachedwork.h"

#include "platform/loosethreads.h"

#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <condition_variable>
#include <mutex>

namespace {

QEvent::Type deliverEvent()
{
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

// Lives on the owner's thread; an event posted to it runs the replies.
class Mailbox : public QObject {
public:
    // posted: the lock under which the events are posted.
    Mailbox(std::mutex& posted, std::function<void()> deliver)
        : posted_(posted), deliver_(std::move(deliver))
    {
    }

    bool event(QEvent* e) override
    {
        // The event was made on a worker: taken after its lock, so that
        // reading it follows the making (Qt's own queue is not seen by
        // ThreadSanitizer).
        {
            const std::lock_guard<std::mutex> after(posted_);
        }
        if (e->type() != deliverEvent())
            return QObject::event(e);
        deliver_();
        return true;
    }

private:
    std::mutex& posted_;
    std::function<void()> deliver_;
};

} // namespace

// Replies pass through this, under its lock, rather than inside Qt's event
// queue: what the work wrote is then seen by the owner's thread, also by
// ThreadSanitizer, which does not see Qt's own locking.
struct DetachedWork::Outbox::Gate {
    std::mutex mutex;
    std::condition_variable news;
    QObject* mailbox = nullptr;   // null once the owner has gone
    QList<Reply> replies;
    quint64 events = 0;           // replies posted and works ended
};

void DetachedWork::Outbox::post(Reply reply) const
{
    const std::lock_guard<std::mutex> lock(gate_->mutex);
    ++gate_->events;
    gate_->news.notify_all();
    if (!gate_->mailbox || !reply)
        return;
    gate_->replies.append(std::move(reply));
    // Posted under the lock: the mailbox cannot go in between, and an event
    // still queued when it goes goes with it.
    if (gate_->replies.size() == 1)
        QCoreApplication::postEvent(gate_->mailbox, new QEvent(deliverEvent()));
}

DetachedWork::DetachedWork()
    : gate_(std::make_shared<Outbox::Gate>()),
      mailbox_(std::make_unique<Mailbox>(gate_->mutex, [this] { deliver(); }))
{
    gate_->mailbox = mailbox_.get();
}

DetachedWork::~DetachedWork()
{
    QList<Reply> dropped;
    {
        const std::lock_guard<std::mutex> lock(gate_->mutex);
        gate_->mailbox = nullptr;
        dropped.swap(gate_->replies);
    }
}

bool DetachedWork::start(const char* name, std::function<void(const Outbox&)> work)
{
    return Platform::LooseThreads::start(name, [gate = gate_, work = std::move(work)] {
        const Outbox out(gate);
        try {
            work(out);
        } catch (...) {
            // The work's owner learns nothing more; its token stays
            // unanswered, as for a volume that never answers.
        }
        out.post(nullptr);   // wakes waitUntil for the work's end
    }) != 0;
}

void DetachedWork::deliver()
{
    // A reply may end the owner, and this object with it.
    const std::shared_ptr<Outbox::Gate> gate = gate_;
    QList<Reply> got;
    {
        const std::lock_guard<std::mutex> lock(gate->mutex);
        got.swap(gate->replies);
    }
    for (const Reply& r : std::as_const(got)) {
        {
            const std::lock_guard<std::mutex> lock(gate->mutex);
            if (!gate->mailbox)
                return;
        }
        r();
    }
}

void DetachedWork::waitUntil(const std::function<bool()>& done)
{
    for (;;) {
        // Asked before delivering: what a worker posted before it made done()
        // hold is then delivered too.
        const bool finished = done();
        deliver();
        if (finished)
            return;
        // Delivering made it hold: one more round, as a reply posted since
        // that delivery would otherwise be left undelivered.
        if (done())
            continue;
        std::unique_lock<std::mutex> lock(gate_->mutex);
        gate_->news.wait(lock, [this] { return gate_->events != seen_; });
        seen_ = gate_->events;
    }
}
