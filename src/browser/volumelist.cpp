/*
 * rebuild asks the source for mounted volumes, hidden ones only in mode 2, and for the backup
 * path, then applies the ordering rule.
 */
#include "browser/volumelist.h"

#include "platform/volumesource.h"

#include <algorithm>

void VolumeList::rebuild(int mode)
{
    list_ = ordered(source_.mountedVolumes(mode == 2), source_.backupVolumePath(), mode);
}

bool VolumeList::isMounted(const QString& mountPoint) const
{
    return !mountPoint.isEmpty() && source_.mountedVolumes(true).contains(mountPoint);
}

QStringList VolumeList::ordered(QStringList mounted, const QString& backupPath, int mode)
{
    // A stable sort keeps names that differ only in case in the source's order.
    std::stable_sort(mounted.begin(), mounted.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    if (backupPath.isEmpty())
        return mounted;
    // ["b","A","Bk"] with backup "Bk" gives ["A","b"] in mode 0 and ["A","b","Bk"] in modes 1 and
    // 2.
    mounted.removeAll(backupPath);
    if (mode == 1 || mode == 2)
        mounted.append(backupPath);
    return mounted;
}
