#pragma once
// Watches /proc/self/mountinfo: the kernel flags the file as changed (an
// exceptional condition on its descriptor) whenever a mount comes or goes.

#include "platform/mountevents.h"

#include <QFile>
#include <QStringList>
#include <QTimer>
#include <memory>

class QSocketNotifier;

namespace Platform {

class MountWatcher : public MountEvents {
    Q_OBJECT
public:
    explicit MountWatcher(QObject* parent = nullptr);
    ~MountWatcher() override;

private:
    void refresh();
    QStringList currentVolumes();

    QFile table_;
    std::unique_ptr<QSocketNotifier> notifier_;
    QTimer poll_;               // only when the table cannot be watched
    QStringList known_;
};

} // namespace Platform
