/*
 * Builds the folder tree widget and its controller, and hands the controller the desktop as root,
 * the system volume source, the eject runner, a shared Exif thumbnail probe and a message-box
 * sink. The host is a QObject child of the tree, so deleting the tree deletes the host and,
 * through its members, the controller and services.
 */
#include "browser/foldertreehost.h"

#include "core/conversions.h"
#include "core/globals.h"
#include "core/picturetypes.h"
#include "browser/exifthumbnailprobe.h"
#include "browser/foldertree.h"
#include "browser/foldertreecontroller.h"
#include "platform/ejectrunner.h"
#include "platform/mountwatcher.h"
#include "platform/standardfolders.h"
#include "platform/volumesource.h"

#include <QMessageBox>
#include <QPointer>

namespace {

// Taken on the main thread when rows are listed; the workers get copies.
PictureFolderTest pictureTestNow(const std::shared_ptr<const ThumbnailProbe>& probe)
{
    PictureFolderTest t;
    t.probe = probe;
    // Preferences are read on every call, so each listing uses the current picture types and
    // no-thumbnail setting.
    const PictureTypeMatcher types = PictureTypeMatcher::fromPreferences();
    t.isPictureName = [types](const QString& name) { return types.matches(name); };
    t.noThumb = Globals::gConvIB(gPref[prefNoThumb], true);
    return t;
}

} // namespace

FolderTreeHost* FolderTreeHost::create(QWidget* messageParent)
{
    auto* tree = new FolderTree();
    return new FolderTreeHost(*tree, messageParent);
}

FolderTreeHost::FolderTreeHost(FolderTree& tree, QWidget* messageParent)
    : QObject(&tree),
      tree_(tree),
      volumes_(std::make_unique<Platform::SystemVolumeSource>()),
      ejector_(std::make_shared<Platform::ProcessEjectRunner>()),
      probe_(std::make_shared<ExifThumbnailProbe>()),
      controller_(std::make_unique<FolderTreeController>(tree, *volumes_))
{
    controller_->setRootFolder(Platform::desktopFolder());
    controller_->setPictureTestProvider([probe = probe_] { return pictureTestNow(probe); });
    controller_->setEjectRunner(ejector_);
    // Through the QPointer, a message shown after messageParent is deleted gets a null parent
    // instead of a dangling one.
    QPointer<QWidget> parent(messageParent);
    controller_->setMessageSink([parent](const QString& text) {
        QMessageBox::information(parent, QString(), text);
    });
}

FolderTreeHost::~FolderTreeHost() = default;

void FolderTreeHost::followMounts()
{
    // The watcher is made once; later calls give the same watcher to the controller again.
    if (!watcher_)
        watcher_ = new Platform::MountWatcher(this);
    controller_->followMounts(watcher_);
}

void FolderTreeHost::applyColours(int pictureFolder, int background)
{
    tree_.setColours(Globals::gClrItoC(pictureFolder), Globals::gClrItoC(background));
}
