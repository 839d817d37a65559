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
};

class FolderLoadJob : public ResultJob<FolderLoadResult> {
public:
    static constexpr int kMode = 1;

    // Made on the main thread: copies the path and the settings, and reads
    // nothing from the disk there (a slow card would freeze the window).
    FolderLoadJob(const QString& folder, ScanSettings settings);

    int mode() const override { return kMode; }
    QString statusText() const override;
    // Unknown until the worker has listed the folder.
    int progressMaximum() const override { return 0; }
    void run(Control& ctl) override;

    const QString& folder() const { return folder_; }
    // The items of the result; valid once the job has been handed back.
    ItemList takeItems() { return std::move(result_.items); }

private:
    const QString folder_;
    const ScanSettings settings_;
};
