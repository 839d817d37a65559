#pragma once
// Work that may wait in a file system for good (a network share that
// dropped, a card reader that stopped answering) runs on a loose thread
// (Platform::LooseThreads) that nobody joins: not the window, not its
// close. When the process ends it is given a moment, and the process
// leaves without its teardown if the work is still stuck. The work owns everything it touches; what it has to say goes
// back to the owner's thread as replies, which are dropped once the owner
// (and with it this object) has gone. An owner that no longer wants a reply
// (a newer request, a row that went) recognises it by a token of its own.

#include <QObject>

#include <functional>
#include <memory>

class DetachedWork {
public:
    using Reply = std::function<void()>;

    // Hands replies from the work to the owner's thread.
    class Outbox {
    public:
        // Runs reply on the owner's thread, unless the owner has gone.
        void post(Reply reply) const;

    private:
        friend class DetachedWork;
        struct Gate;
        explicit Outbox(std::shared_ptr<Gate> gate) : gate_(std::move(gate)) {}
        std::shared_ptr<Gate> gate_;
    };

    // Made on the owner's thread, as a member of the owner: replies may
    // then use the owner.
    DetachedWork();
    ~DetachedWork();

    DetachedWork(const DetachedWork&) = delete;
    DetachedWork& operator=(const DetachedWork&) = delete;

    // Runs work on a new loose thread named name (at most 15 bytes, a
    // literal). False when no thread could be had or the process is ending;
    // the work then never runs.
    bool start(const char* name, std::function<void(const Outbox&)> work);

    // Delivers replies until done() holds; for tests and command-line
    // drivers. Blocks for as long as the work waits.
    void waitUntil(const std::function<bool()>& done);

private:
    void deliver();

    std::shared_ptr<Outbox::Gate> gate_;
    std::unique_ptr<QObject> mailbox_;   // wakes the owner's thread
    quint64 seen_ = 0;
};
