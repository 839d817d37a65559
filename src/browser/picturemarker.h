#pragma once
// Runs the picture-folder test for tree rows on worker threads, so a large
// folder or a slow volume never freezes the window. Results come back on
// the main thread keyed by the row id the request carried.

#include "browser/picturefoldertest.h"

#include <QObject>
#include <QThreadPool>
#include <atomic>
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

    // Waits for the running requests and delivers their results (tests).
    void waitForIdle();

signals:
    void marked(quint64 rowId);

private:
    PictureFolderTest test_;
    std::shared_ptr<std::atomic<int>> generation_;
    QThreadPool pool_;
};
