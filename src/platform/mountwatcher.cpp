#include "platform/mountwatcher.h"

#include "platform/mounttable.h"

#include <QDir>
#include <QSocketNotifier>

namespace Platform {

MountWatcher::MountWatcher(QObject* parent)
    : MountEvents(parent), table_(QStringLiteral("/proc/self/mountinfo"))
{
    known_ = currentVolumes();
    if (table_.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        table_.readAll();
        notifier_ = std::make_unique<QSocketNotifier>(table_.handle(), QSocketNotifier::Exception);
        connect(notifier_.get(), &QSocketNotifier::activated, this, &MountWatcher::refresh);
    } else {
        poll_.setInterval(2000);
        connect(&poll_, &QTimer::timeout, this, &MountWatcher::refresh);
        poll_.start();
    }
}

MountWatcher::~MountWatcher() = default;

QStringList MountWatcher::currentVolumes()
{
    // Hidden ones too: a newly mounted volume gets its row whatever the
    // listing mode, as on the desktop's own notifications.
    return volumeMountPoints(readSystemTable(), true, QDir::homePath());
}

void MountWatcher::refresh()
{
    if (table_.isOpen()) {
        // Reading the table to its end is what clears the changed flag.
        table_.seek(0);
        table_.readAll();
    }
    const QStringList now = currentVolumes();
    const MountDiff d = diffMounts(known_, now);
    known_ = now;
    for (const QString& p : d.unmounted)
        emit unmounted(p);
    for (const QString& p : d.mounted)
        emit mounted(p);
}

} // namespace Platform
