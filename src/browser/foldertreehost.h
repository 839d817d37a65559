#pragma once
// The folder tree as the main window uses it: the widget, its controller and
// the system services behind it (the mount table, the eject tool, the Exif
// probe). Lives as a child of the tree widget, so both go together.

#include <QObject>
#include <memory>

namespace Platform {
class EjectRunner;
class MountWatcher;
class VolumeSource;
} // namespace Platform
class FolderTree;
class FolderTreeController;
class QWidget;
class ThumbnailProbe;

class FolderTreeHost : public QObject {
    Q_OBJECT
public:
    // Builds the tree widget (unparented, for the window to install) and
    // everything behind it; messages are shown over messageParent.
    static FolderTreeHost* create(QWidget* messageParent);
    ~FolderTreeHost() override;

    FolderTree& tree() const { return tree_; }
    FolderTreeController& controller() const { return *controller_; }

    // Starts following mounts and unmounts.
    void followMounts();

    // Colour integers of picture-folder names and of the background.
    void applyColours(int pictureFolder, int background);

private:
    FolderTreeHost(FolderTree& tree, QWidget* messageParent);

    FolderTree& tree_;
    std::unique_ptr<Platform::VolumeSource> volumes_;
    // Shared with workers that may outlast the window.
    std::shared_ptr<Platform::EjectRunner> ejector_;
    std::shared_ptr<const ThumbnailProbe> probe_;
    Platform::MountWatcher* watcher_ = nullptr;         // child object, made on demand
    std::unique_ptr<FolderTreeController> controller_;   // goes before the services
};
