/*
 * Queues picture-folder tests and serves them with at most two detached reader threads sharing one
 * Queue under its mutex. request appends a copy of the current test tagged with the generation as
 * its ticket, and starts a reader only while fewer than kReaders serve; each reader drains the
 * queue and exits once it finds it empty. cancelAll bumps the generation, so tests whose ticket no
 * longer matches stop between files and their results are dropped, on the worker and again on the
 * main thread.
 */
#include "browser/picturemarker.h"

#include <atomic>
#include <deque>
#include <mutex>

namespace {
// Two readers keep one slow volume from holding up every other row.
constexpr int kReaders = 2;
} // namespace

struct PictureMarker::Queue {
    struct Request {
        quint64 rowId;
        QString folder;
        PictureFolderTest test;
        int ticket;
    };
    std::mutex mutex;
    std::deque<Request> waiting;
    int readers = 0;   // readers serving the queue
    std::atomic<int> generation{0};
};

PictureMarker::PictureMarker(QObject* parent) : QObject(parent), queue_(std::make_shared<Queue>()) {}

PictureMarker::~PictureMarker()
{
    cancelAll();
}

void PictureMarker::request(quint64 rowId, const QString& folder)
{
    const std::lock_guard<std::mutex> lock(queue_->mutex);
    queue_->waiting.push_back({rowId, folder, test_, queue_->generation.load()});
    if (queue_->readers >= kReaders)
        return;
    ++queue_->readers;
    const bool began = readers_.start("picture mark", [queue = queue_, this](const DetachedWork::Outbox& out) {
        // Only the queue is touched here; "this" is used on the main thread.
        for (;;) {
            Queue::Request r;
            {
                const std::lock_guard<std::mutex> lock(queue->mutex);
                if (queue->waiting.empty()) {
                    // Lowered under the same lock that found the queue empty, so a request pushed
                    // afterwards sees a free slot and starts a new reader.
                    --queue->readers;
                    return;
                }
                r = std::move(queue->waiting.front());
                queue->waiting.pop_front();
            }
            const auto cancelled = [&] { return queue->generation.load() != r.ticket; };
            bool found = false;
            try {
                found = r.test.holdsPictures(r.folder, cancelled);
            } catch (...) {
                found = false;
            }
            if (found && !cancelled()) {
                out.post([this, queue, rowId = r.rowId, ticket = r.ticket] {
                    // Checked again on the main thread, so a cancelAll made after the post still
                    // drops the result.
                    if (queue->generation.load() == ticket)
                        emit marked(rowId);
                });
            }
        }
    });
    if (!began)
        --queue_->readers;   // the request waits for a later reader
}

void PictureMarker::cancelAll()
{
    queue_->generation.fetch_add(1);
    const std::lock_guard<std::mutex> lock(queue_->mutex);
    queue_->waiting.clear();
}

void PictureMarker::waitForIdle()
{
    readers_.waitUntil([this] {
        const std::lock_guard<std::mutex> lock(queue_->mutex);
        return queue_->readers == 0 && queue_->waiting.empty();
    });
}
