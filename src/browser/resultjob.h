#pragma once
// A worker job whose outcome is one value: the runner hands the finished job
// back and the receiver moves the result out. The result carries its own
// error, so a failure reaches the window as data rather than as an exception.

#include "browser/workerjob.h"

#include <utility>

template <class Result>
class ResultJob : public WorkerJob {
public:
    // Valid on the main thread once the job has been handed back.
    Result takeResult() { return std::move(result_); }

protected:
    Result result_;
};
