#include "browser/volumelist.h"

#include "platform/volumesource.h"

#include <algorithm>

void VolumeList::rebuild(int mode)
{
    list_ = ordered(source_.mountedVolumes(mode == 2), source_.backupVolumePath(), mode);
}

QStringList VolumeList::ordered(QStringList mounted, const QString& backupPath, int mode)
{
    std::stable_sort(mounted.begin(), mounted.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    if (backupPath.isEmpty())
        return mounted;
    mounted.removeAll(backupPath);
    if (mode == 1 || mode == 2)
        mounted.append(backupPath);
    return mounted;
}
