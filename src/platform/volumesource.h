#pragma once
// Where the folder tree gets its volumes from. The system source reads the
// kernel's mount table; tests hand in a fake.
//
// Nothing here looks inside a mounted file system: a volume that does not
// answer (a dead network share, a failing card reader) would block the
// caller, and the callers run on the main thread.

#include "platform/mounttable.h"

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

// Where udev keeps one link per labelled file system, named by the label.
inline constexpr char kByLabelFolder[] = "/dev/disk/by-label";

// What a volume row shows: the file system's label, else the mount point's
// last name, "/" for the root. Reads the mount table and the label links
// (which live in /dev), never the volume.
QString volumeDisplayName(const QString& mountPoint);
QString volumeDisplayName(const QString& mountPoint, const QList<MountEntry>& table,
                          const QString& byLabelFolder);

// The label whose link in byLabelFolder leads to the device, "" when none.
// Link names are escaped by udev ("EOS\x20DIGITAL").
QString labelOfDevice(const QString& device, const QString& byLabelFolder);

} // namespace Platform
