#include "browser/folderloadjob.h"

#include <QFileInfo>

#include <algorithm>

FolderLoadJob::FolderLoadJob(const QString& folder, ScanSettings settings, bool quietWhenMissing)
    : folder_(folder), settings_(std::move(settings)), quietWhenMissing_(quietWhenMissing)
{
    result_.folder = folder_;
}

QString FolderLoadJob::statusText() const
{
    return QStringLiteral("読み込み中...");
}

void FolderLoadJob::run(Control& ctl)
{
    // Tested here, not when the folder is chosen: a volume that stopped
    // answering keeps this thread waiting, and the window goes on.
    const QFileInfo dir(folder_);
    if (quietWhenMissing_ && !dir.isDir()) {
        result_.noFolder = true;
        ctl.maximum = 0;
        return;
    }
    if (!dir.isDir() || !dir.isReadable()) {
        result_.error = QStringLiteral("フォルダーを読み込めませんでした。");
        ctl.maximum = 0;
        return;
    }
    result_.items = FolderScan::scan(folder_, settings_, ctl.stop, ctl.progress, &ctl.maximum);
    result_.entries = std::max(ctl.maximum.load(), 0);
    result_.stopped = ctl.stop.load() && ctl.progress.load() < result_.entries;
}
