#pragma once
// The mounted volumes in the order the folder tree shows them, built afresh
// from a volume source before each use.

#include <QString>
#include <QStringList>


namespace Platform {
class VolumeSource;
} // namespace Platform
class VolumeList {
public:
    explicit VolumeList(const Platform::VolumeSource& source) : source_(source) {}

    // Listing modes of the volume preference: 0 all but hidden volumes and
    // the backup volume, 1 all but hidden ones with the backup volume last,
    // 2 everything with the backup volume last; other values act as 0.
    void rebuild(int mode);

    const QStringList& mountPoints() const { return list_; }
    // Whether a volume is mounted now, hidden ones included; asks the
    // source, never the volume.
    bool isMounted(const QString& mountPoint) const;

    // The ordering rule on its own: sorted without regard to case, the
    // backup volume removed and, in modes 1 and 2, appended last.
    static QStringList ordered(QStringList mounted, const QString& backupPath, int mode);

private:
    const Platform::VolumeSource& source_;
    QStringList list_;
};
