#include "browser/folderloadjob.h"

FolderLoadJob::FolderLoadJob(const QString& folder, ScanSettings settings)
    : folder_(folder), settings_(std::move(settings)), maximum_(FolderScan::entryCount(folder))
{
}

QString FolderLoadJob::statusText() const
{
    return QStringLiteral("読み込み中...");
}

void FolderLoadJob::run(Control& ctl)
{
    items_ = FolderScan::scan(folder_, settings_, ctl.stop, ctl.progress);
}
