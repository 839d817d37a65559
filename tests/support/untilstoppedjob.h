#pragma once
// Stands for any job on the worker: it runs until it is told to stop, then
// reports some progress so tests can see the hand-over.

#include "browser/workerjob.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace fixture {

class UntilStopped : public WorkerJob {
public:
    int mode() const override { return 2; }
    QString statusText() const override { return QStringLiteral("書き出し中..."); }
    int progressMaximum() const override { return 10; }
    void run(Control& ctl) override
    {
        started = true;
        while (!ctl.stop.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ctl.progress = 7;
    }
    std::atomic<bool> started{false};
};

} // namespace fixture
