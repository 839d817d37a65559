#pragma once
// A unit of background work run by JobRunner on the worker thread: the
// folder load (mode 1) and the export of all thumbnails (mode 2).
//
// How to write a job:
// - Copy everything the job needs when it is created, on the main thread:
//   paths, a snapshot of the preferences it reads, pictures it draws with
//   (as QImage). run() must read nothing else that the main thread may
//   change, and never touch a widget, a QPixmap or the window's item list.
// - run() works on the worker thread. It checks ctl.stop before every unit
//   of work and returns normally when it is set, keeping what it has done;
//   it raises ctl.progress as it goes. It writes its results into members of
//   its own. A job that learns its amount of work only on the worker (the
//   folder load lists its folder there) stores it in ctl.maximum.
//   An exception that escapes run() is caught by the runner and
//   ends the job like a normal end.
// - When run() returns, the runner hands the job back on the main thread
//   (JobRunner::finished); only then may the main thread read the job's
//   results, typically by moving them out. A job that the runner has left
//   behind (a newer job, the window closed) is never joined: it may still
//   run, alone with what it owns, and is destroyed on its own thread.

#include <QString>

#include <atomic>

class WorkerJob {
public:
    // State shared with the main thread; every job gets one of its own, so
    // a stale end mark never ends a new job.
    struct Control {
        std::atomic<bool> stop{false};
        std::atomic<bool> end{false};
        std::atomic<int> progress{0};
        std::atomic<int> maximum{-1};   // set by the job when known there; -1: progressMaximum()
    };

    virtual ~WorkerJob() = default;

    virtual int mode() const = 0;               // 1 folder load, 2 export of all thumbnails
    virtual QString statusText() const = 0;     // shown beside the progress bar
    virtual int progressMaximum() const = 0;    // what is known when the job starts
    // The worker thread's name, as debuggers and /proc show it (15 bytes).
    virtual const char* threadName() const { return "browser job"; }
    // True for a job that writes the user's files: dropping it at the close
    // could cut the file it is writing, so it gets a moment to stop first.
    virtual bool writesFiles() const { return false; }

    virtual void run(Control& ctl) = 0;
};
