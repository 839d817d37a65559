#include "browser/picturemarker.h"

#include <QCoreApplication>

PictureMarker::PictureMarker(QObject* parent)
    : QObject(parent), generation_(std::make_shared<std::atomic<int>>(0))
{
    // Two readers keep one slow volume from holding up every other row.
    pool_.setMaxThreadCount(2);
}

PictureMarker::~PictureMarker()
{
    cancelAll();
    pool_.waitForDone();
}

void PictureMarker::request(quint64 rowId, const QString& folder)
{
    const int ticket = generation_->load();
    pool_.start([this, rowId, folder, ticket, test = test_, generation = generation_] {
        const auto cancelled = [&] { return generation->load() != ticket; };
        bool found = false;
        try {
            found = test.holdsPictures(folder, cancelled);
        } catch (...) {
            found = false;
        }
        if (!found || cancelled())
            return;
        // The pool is joined before this object goes, so it is still alive;
        // a queued call is dropped if it is destroyed before delivery.
        QMetaObject::invokeMethod(this, [this, rowId, ticket, generation] {
            if (generation->load() == ticket)
                emit marked(rowId);
        }, Qt::QueuedConnection);
    });
}

void PictureMarker::cancelAll()
{
    generation_->fetch_add(1);
    pool_.clear();
}

void PictureMarker::waitForIdle()
{
    pool_.waitForDone();
    QCoreApplication::sendPostedEvents(this);
}
