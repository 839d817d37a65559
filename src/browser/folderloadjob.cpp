#include "browser/folderloadjob.h"

#include <QFileInfo>

#include <algorithm>

FolderLoadJob::FolderLoadJob(const QString& folder, ScanSettings settings)
    : folder_(folder), settings_(std::move(settings))
{
    result_.folder = folder_;
}

QString FolderLoadJob::statusText() const
{
    return QStringLiteral("読み込み中...");
}

void FolderLoadJob::run(Control& ctl)
{
    const QFileInfo dir(folder_);
    if (!dir.isDir() || !dir.isReadable()) {
        result_.error = QStringLiteral("フォルダーを読み込めませんでした。");
        ctl.maximum = 0;
        return;
    }
    result_.items = FolderScan::scan(folder_, settings_, ctl.stop, ctl.progress, &ctl.maximum);
    result_.entries = std::max(ctl.maximum.load(), 0);
    result_.stopped = ctl.stop.load() && ctl.progress.load() < result_.entries;
}
