#pragma once
// Looks inside mounted volumes off the main thread: whether a volume holds
// a visible folder (its row's disclosure arrow) and whether it is a camera
// card. A volume that does not answer (a dead network share, a failing card
// reader) keeps its look waiting in the kernel, maybe for good, so each look
// runs on a detached thread of its own: nothing waits for it, neither the
// window, nor later looks at other volumes, nor quitting. A volume whose look
// is still under way is not looked at a second time; its answer serves
// every caller.

#include "browser/cameracard.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

struct VolumeAnswer {
    QString mountPoint;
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

    // Delivers answers until no look is under way (tests). Blocks for as
    // long as a volume does not answer.
    void waitForIdle();

    // The system's look: the volume's top level and its "DCIM" folder.
    static VolumeAnswer look(const QString& mountPoint);

signals:
    void answered(const VolumeAnswer& answer);

private:
    struct Mailbox;
    void deliver();

    std::shared_ptr<Mailbox> mailbox_;   // shared with the looks still running
    QSet<QString> underWay_;
    Look look_;
};
