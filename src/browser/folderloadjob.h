#pragma once
// The folder load (job mode 1): lists and scans one folder on the worker
// thread into a private item list that is handed back as the job's result.

#include "browser/folderscan.h"
#include "browser/resultjob.h"

struct FolderLoadResult {
    QString folder;
    ItemList items;
    int entries = 0;        // entries of the folder, listed or not
    bool stopped = false;   // "中止": items holds what was made until then
    QString error;          // empty unless the folder could not be read
    bool noFolder = false;  // the path names no folder: nothing changes
};

class FolderLoadJob : public ResultJob<FolderLoadResult> {
public:
    static constexpr int kMode = 1;

    // Made on the main thread: copies the path and the settings, and reads
    // nothing from the disk there (a slow card would freeze the window).
    // A folder that is not there when the worker gets to it is an error,
    // unless the path was never tested (quietWhenMissing): then it named
    // nothing, and nothing changes.
    FolderLoadJob(const QString& folder, ScanSettings settings, bool quietWhenMissing = false);

    int mode() const override { return kMode; }
    QString statusText() const override;
    // Unknown until the worker has listed the folder.
    int progressMaximum() const override { return 0; }
    const char* threadName() const override { return "folder load"; }
    void run(Control& ctl) override;

    const QString& folder() const { return folder_; }
    // The items of the result; valid once the job has been handed back.
    ItemList takeItems() { return std::move(result_.items); }

private:
    const QString folder_;
    const ScanSettings settings_;
    const bool quietWhenMissing_;
};
