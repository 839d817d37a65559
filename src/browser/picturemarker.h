#pragma once
// Runs the picture-folder test for tree rows on worker threads, so a large
// folder or a slow volume never freezes the window. Results come back on
// the main thread keyed by the row id the request carried.
//
// The readers are never joined: one may wait for good on a volume that
// stopped answering. They own the queue they serve; once the marker has
// gone or cancelled, what they find is dropped.

#include "browser/detachedwork.h"
#include "browser/picturefoldertest.h"

#include <QObject>
#include <memory>

class PictureMarker : public QObject {
    Q_OBJECT
public:
    explicit PictureMarker(QObject* parent = nullptr);
    ~PictureMarker() override;

    // The test to run; copied into each request, so later changes of the
    // preferences reach only later requests.
    void setTest(const PictureFolderTest& test) { test_ = test; }

    void request(quint64 rowId, const QString& folder);

    // Drops every request not yet answered; their results never arrive.
    void cancelAll();

    // Waits for the requests and delivers their results (tests). Blocks
    // for as long as a folder does not answer.
    void waitForIdle();

signals:
    void marked(quint64 rowId);

private:
    struct Queue;

    PictureFolderTest test_;
    std::shared_ptr<Queue> queue_;   // shared with the readers
    DetachedWork readers_;
};
