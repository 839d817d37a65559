#include "browser/volumeprobe.h"

#include "browser/folderlisting.h"

#include <QFileInfo>

VolumeProbe::VolumeProbe(QObject* parent) : QObject(parent), look_(&VolumeProbe::look) {}

// Looks still waiting on a volume keep what they hold; their answers are
// dropped.
VolumeProbe::~VolumeProbe() = default;

VolumeAnswer VolumeProbe::look(const QString& mountPoint)
{
    VolumeAnswer a;
    a.isFolder = QFileInfo(mountPoint).isDir();
    if (!a.isFolder)
        return a;
    a.hasSubfolder = FolderListing::hasVisibleSubfolder(mountPoint);
    a.card = CameraCard::findOn(mountPoint);
    return a;
}

void VolumeProbe::probe(const QString& mountPoint)
{
    if (underWay_.contains(mountPoint))
        return;
    const quint64 token = ++nextToken_;
    underWay_.insert(mountPoint, token);
    const bool began = looks_.start("volume probe", [look = look_, mountPoint, token, this](
                                                        const DetachedWork::Outbox& out) {
        VolumeAnswer a;
        try {
            a = look(mountPoint);
        } catch (...) {
            a = VolumeAnswer();
        }
        a.mountPoint = mountPoint;
        out.post([this, token, a] { deliver(token, a); });
    });
    // No thread to be had: the volume stays unanswered, and a later call
    // may try again.
    if (!began)
        underWay_.remove(mountPoint);
}

void VolumeProbe::deliver(quint64 token, const VolumeAnswer& answer)
{
    const auto it = underWay_.constFind(answer.mountPoint);
    if (it == underWay_.cend() || *it != token)
        return;   // a look at a volume that has gone since
    underWay_.erase(it);
    emit answered(answer);
}

void VolumeProbe::waitForIdle()
{
    looks_.waitUntil([this] { return underWay_.isEmpty(); });
}
