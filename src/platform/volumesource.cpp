#include "platform/volumesource.h"

#include "platform/mounttable.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace Platform {

QStringList SystemVolumeSource::mountedVolumes(bool includeHidden) const
{
    const QList<MountEntry> table = readSystemTable();
    QStringList points;
    if (table.isEmpty()) {
        // No mount table (not Linux, or /proc missing): Qt's own listing.
        const QList<QStorageInfo> infos = QStorageInfo::mountedVolumes();
        for (const QStorageInfo& s : infos) {
            if (s.isValid() && !isPseudoFileSystem(QString::fromUtf8(s.fileSystemType())))
                points.append(s.rootPath());
        }
    } else {
        points = volumeMountPoints(table, includeHidden, QDir::homePath());
    }
    // Bind mounts of single files (containers do this) are no volumes.
    QStringList folders;
    for (const QString& p : std::as_const(points)) {
        if (QFileInfo(p).isDir())
            folders.append(p);
    }
    return folders;
}

QString volumeDisplayName(const QString& mountPoint)
{
    const QString label = QStorageInfo(mountPoint).name();
    if (!label.isEmpty() && QStorageInfo(mountPoint).rootPath() == mountPoint)
        return label;
    const QString name = QFileInfo(mountPoint).fileName();
    return name.isEmpty() ? mountPoint : name;
}

} // namespace Platform
