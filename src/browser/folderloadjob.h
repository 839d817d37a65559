#pragma once
// The folder load (job mode 1): scans one folder on the worker thread into
// a private item list that the grid takes over when the job is handed back.

#include "browser/folderscan.h"
#include "browser/workerjob.h"

class FolderLoadJob : public WorkerJob {
public:
    static constexpr int kMode = 1;

    // Made on the main thread: copies the path and the settings.
    FolderLoadJob(const QString& folder, ScanSettings settings);

    int mode() const override { return kMode; }
    QString statusText() const override;
    int progressMaximum() const override { return maximum_; }
    void run(Control& ctl) override;

    const QString& folder() const { return folder_; }
    // Valid on the main thread once the job has been handed back.
    ItemList takeItems() { return std::move(items_); }

private:
    const QString folder_;
    const ScanSettings settings_;
    const int maximum_;
    ItemList items_;
};
