#include "browser/volumeprobe.h"

#include "browser/folderlisting.h"
#include "platform/threadname.h"

#include <QList>
#include <QPointer>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

struct VolumeProbe::Mailbox {
    std::mutex mutex;
    std::condition_variable arrived;
    QList<VolumeAnswer> answers;
    VolumeProbe* owner = nullptr;   // null once the probe has gone
};

VolumeProbe::VolumeProbe(QObject* parent)
    : QObject(parent), mailbox_(std::make_shared<Mailbox>()), look_(&VolumeProbe::look)
{
    mailbox_->owner = this;
}

VolumeProbe::~VolumeProbe()
{
    // Looks still waiting on a volume keep the mailbox; their answers are
    // dropped. Calls already posted to this object go with it.
    const std::lock_guard<std::mutex> lock(mailbox_->mutex);
    mailbox_->owner = nullptr;
}

VolumeAnswer VolumeProbe::look(const QString& mountPoint)
{
    VolumeAnswer a;
    a.hasSubfolder = FolderListing::hasVisibleSubfolder(mountPoint);
    a.card = CameraCard::findOn(mountPoint);
    return a;
}

void VolumeProbe::probe(const QString& mountPoint)
{
    if (underWay_.contains(mountPoint))
        return;
    underWay_.insert(mountPoint);
    try {
        std::thread([mailbox = mailbox_, look = look_, mountPoint] {
            // Recognisable among the threads waiting on a hung volume.
            Platform::nameThisThread("volume probe");
            VolumeAnswer a;
            try {
                a = look(mountPoint);
            } catch (...) {
                a = VolumeAnswer();
            }
            a.mountPoint = mountPoint;
            const std::lock_guard<std::mutex> lock(mailbox->mutex);
            mailbox->answers.append(a);
            mailbox->arrived.notify_all();
            // Posted under the lock: the owner cannot go in between.
            if (VolumeProbe* owner = mailbox->owner)
                QMetaObject::invokeMethod(owner, [owner] { owner->deliver(); }, Qt::QueuedConnection);
        }).detach();
    } catch (const std::system_error&) {
        // No thread to be had: the volume stays unanswered, and a later
        // call may try again.
        underWay_.remove(mountPoint);
    }
}

void VolumeProbe::deliver()
{
    QList<VolumeAnswer> got;
    {
        const std::lock_guard<std::mutex> lock(mailbox_->mutex);
        got.swap(mailbox_->answers);
    }
    const QPointer<VolumeProbe> alive(this);
    for (const VolumeAnswer& a : std::as_const(got)) {
        underWay_.remove(a.mountPoint);
        emit answered(a);
        if (!alive)
            return;
    }
}

void VolumeProbe::waitForIdle()
{
    while (!underWay_.isEmpty()) {
        {
            std::unique_lock<std::mutex> lock(mailbox_->mutex);
            mailbox_->arrived.wait(lock, [this] { return !mailbox_->answers.isEmpty(); });
        }
        deliver();
    }
}
