#pragma once
// Looks inside mounted volumes off the main thread: whether a mount point
// is a folder at all (a file bound by a container is no volume), whether a
// volume holds a visible folder (its row's disclosure arrow) and whether it
// is a camera card. A volume that does not answer (a dead network share, a
// failing card reader) keeps its look waiting in the kernel, maybe for good,
// so each look runs on a thread that nothing waits for: neither the window,
// nor later looks at other volumes, nor quitting.
//
// A volume whose look is under way is not looked at a second time; its
// answer serves every caller. Once the volume is forgotten (unmounted), its
// look's answer is dropped, and a volume mounted at the same place is looked
// at afresh.

#include "browser/cameracard.h"
#include "browser/detachedwork.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

struct VolumeAnswer {
    QString mountPoint;
    bool isFolder = true;                 // false for a mount point that is a file
    bool hasSubfolder = false;            // a visible folder at its top level
    std::optional<CameraFolder> card;     // its camera folder, if it is a card
};

class VolumeProbe : public QObject {
    Q_OBJECT
public:
    using Look = std::function<VolumeAnswer(const QString& mountPoint)>;

    explicit VolumeProbe(QObject* parent = nullptr);
    ~VolumeProbe() override;

    // Replaces what a look does (tests). It must not refer to anything that
    // may go before the look ends.
    void setLook(Look look) { look_ = std::move(look); }

    // Starts a look at the volume unless one is under way; answered()
    // follows on this object's thread once the volume has answered.
    void probe(const QString& mountPoint);
    bool underWay(const QString& mountPoint) const { return underWay_.contains(mountPoint); }
    // The volume has gone: the answer of a look still under way is dropped.
    void forget(const QString& mountPoint) { underWay_.remove(mountPoint); }

    // Delivers answers until no look is under way (tests). Blocks for as
    // long as a volume does not answer.
    void waitForIdle();

    // The system's look: the mount point, the volume's top level and its
    // "DCIM" folder.
    static VolumeAnswer look(const QString& mountPoint);

signals:
    void answered(const VolumeAnswer& answer);

private:
    void deliver(quint64 token, const VolumeAnswer& answer);

    QHash<QString, quint64> underWay_;   // mount point -> its look's token
    quint64 nextToken_ = 0;
    Look look_;
    DetachedWork looks_;
};
