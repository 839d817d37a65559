#pragma once
// Where the folder tree gets its volumes from. The system source reads the
// kernel's mount table; tests hand in a fake.

#include <QString>
#include <QStringList>

namespace Platform {

class VolumeSource {
public:
    virtual ~VolumeSource() = default;

    // Mount points of the mounted volumes, in no particular order.
    virtual QStringList mountedVolumes(bool includeHidden) const = 0;

    // The mount point of the backup destination, "" when there is none.
    virtual QString backupVolumePath() const = 0;
};

class SystemVolumeSource : public VolumeSource {
public:
    QStringList mountedVolumes(bool includeHidden) const override;

    // Linux has no system-wide backup destination to leave out.
    QString backupVolumePath() const override { return {}; }
};

// What a volume row shows: the file system's label, else the mount point's
// last name, "/" for the root.
QString volumeDisplayName(const QString& mountPoint);

} // namespace Platform
