#pragma once
// Mount and unmount notifications for the folder tree. The system watcher
// follows the kernel's mount table; tests emit the signals themselves.

#include <QObject>
#include <QString>

namespace Platform {

class MountEvents : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    // The mount point of a volume that appeared or went away.
    void mounted(const QString& mountPoint);
    void unmounted(const QString& mountPoint);
};

} // namespace Platform
