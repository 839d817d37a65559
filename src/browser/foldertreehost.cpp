#include "browser/foldertreehost.h"

#include "browser/foldertree.h"
#include "browser/foldertreecontroller.h"
#include "platform/ejectrunner.h"
#include "platform/mountwatcher.h"
#include "platform/volumesource.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QStandardPaths>

namespace {

QColor colourOf(int c)
{
    return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF);
}

QString desktopOrHome()
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    return QFileInfo(desktop).isDir() ? desktop : QDir::homePath();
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
      volumes_(std::make_unique<SystemVolumeSource>()),
      ejector_(std::make_unique<ProcessEjectRunner>()),
      controller_(std::make_unique<FolderTreeController>(tree, *volumes_))
{
    controller_->setRootFolder(desktopOrHome());
    controller_->setEjectRunner(ejector_.get());
    QPointer<QWidget> parent(messageParent);
    controller_->setMessageSink([parent](const QString& text) {
        QMessageBox::information(parent, QString(), text);
    });
}

FolderTreeHost::~FolderTreeHost() = default;

void FolderTreeHost::followMounts()
{
    if (!watcher_)
        watcher_ = new MountWatcher(this);
    controller_->followMounts(watcher_);
}

void FolderTreeHost::applyColours(int pictureFolder, int background)
{
    tree_.setColours(colourOf(pictureFolder), colourOf(background));
}
