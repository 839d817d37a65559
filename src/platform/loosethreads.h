#pragma once
// Threads that nothing waits for while the program runs: work that may wait
// in a file system for good (a share that dropped, a card that stopped
// answering) must never hold up the window. They are still counted here, so
// that when the process ends none of them runs while static objects and the
// libraries are torn down: the end waits a moment for them and, when one is
// still stuck, leaves without that teardown.

#include <QtGlobal>

#include <atomic>
#include <chrono>
#include <functional>

namespace Platform::LooseThreads {

using Id = quint64;

// Runs work on a new thread named name (at most 15 bytes, a literal).
// 0 when no thread could be had or the process is ending; the work then
// never runs.
Id start(const char* name, std::function<void()> work);

// Waits until the thread has returned and reaps it; for work known to be
// ending. Nothing for 0 or a thread already reaped.
void join(Id id);

// Set once the process has begun to end: loose work stops at its next unit.
const std::atomic<bool>& ending();

// Called on the main thread once the windows have gone: marks the end,
// gives the loose threads up to patience to return and reaps those that
// did. True when none is left running.
bool settle(std::chrono::milliseconds patience);

// Ends the process at once with status: output is flushed, but no static
// destructor or library finaliser runs, as a loose thread may still use
// them.
[[noreturn]] void endNow(int status);

// settle(), then endNow() when a thread is still running; returns status
// otherwise, for main to return.
int finish(int status, std::chrono::milliseconds patience);

} // namespace Platform::LooseThreads
