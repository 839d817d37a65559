#pragma once
// Fills the folder tree and follows it: the root row with the volumes and
// the desktop's folders, children listed as rows are expanded, volume rows
// following mounts and unmounts, the picture marks, the camera card, and the
// folder to load whenever the selected row changes.

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

#include "browser/cameracard.h"
#include "browser/detachedwork.h"
#include "browser/picturefoldertest.h"
#include "browser/volumelist.h"

namespace Platform {
class EjectRunner;
class MountEvents;
class VolumeSource;
} // namespace Platform
class FolderTree;
class PictureMarker;
class QTreeWidgetItem;
class VolumeProbe;
struct ListedFolder;
struct VolumeAnswer;

class FolderTreeController : public QObject {
    Q_OBJECT
public:
    FolderTreeController(FolderTree& tree, const Platform::VolumeSource& volumes, QObject* parent = nullptr);
    ~FolderTreeController() override;

    // The folder listed under the root row (the desktop, or home).
    void setRootFolder(const QString& path) { rootFolder_ = path; }
    QString rootFolder() const { return rootFolder_; }

    // Asked before each listing, so changed preferences reach later rows.
    void setPictureTestProvider(std::function<PictureFolderTest()> provider);
    PictureMarker& marker() { return *marker_; }
    // Looks inside the volumes for their rows and the camera card.
    VolumeProbe& volumeProbe() { return *probe_; }

    // Follows the mount events until stopFollowingMounts (not owned).
    void followMounts(Platform::MountEvents* events);
    void stopFollowingMounts();

    // Shared with the eject, which may outlast the window when the card
    // does not answer.
    void setEjectRunner(std::shared_ptr<Platform::EjectRunner> runner) { ejector_ = std::move(runner); }
    void setMessageSink(std::function<void(const QString&)> sink) { showMessage_ = std::move(sink); }

    // Tree building.
    void InitList();
    void RemakeList();

    // Volume notifications.
    void onMounted(const QString& mountPoint);
    void onUnmounted(const QString& mountPoint);

    // Camera card: opens the first camera folder of the first card found
    // (when the preference is on); ejects the card (when that one is on).
    void AutoSelect();
    void UnmountCam();

    // How long the camera-card search waits for a volume before it takes
    // it for no card and goes on with the next one.
    void setCardPatience(int ms) { cardPatience_.setInterval(ms); }

    bool changeEnabled() const { return changeEnabled_; }

    // Delivers the listings of expanded rows until none that still has its
    // row is under way (tests). Blocks for as long as a folder does not
    // answer.
    void waitForListings();
    bool listing(const QTreeWidgetItem* row) const;

signals:
    // The selected row's folder is to be loaded into the grid.
    void folderChosen(const QString& path);
    // No row is selected any more: the grid is to be emptied.
    void folderCleared();

private:
    void ExpRow(QTreeWidgetItem* row);
    void MakeListVol(QTreeWidgetItem* root);
    // Lists the folder off the main thread; its rows follow as children of
    // parent when the folder has answered (onListed).
    void MakeList(QTreeWidgetItem* parent, const QString& folder);
    void onListed(quint64 rowId, quint64 token, const QList<ListedFolder>& folders);
    // name: what the row shows (Platform::volumeDisplayName).
    void insertVolumeRow(QTreeWidgetItem* root, int index, const QString& mountPoint,
                         const QString& name, bool expandable, bool mark);
    // True when rows listed now get the picture test, which is then set up.
    bool prepareMarks();
    void onMarked(quint64 rowId);
    void onSelectedRowChanged(QTreeWidgetItem* row);
    QTreeWidgetItem* lastVolumeRow() const;
    void onVolumeAnswered(const VolumeAnswer& answer);
    void decideCard();
    void openCard(const CameraFolder& card);
    // The card's rows are expanded and its folder selected as their
    // listings come in.
    void continueCard();
    void onRowCollapsed(const QTreeWidgetItem* row);

    FolderTree& tree_;
    VolumeList volumes_;
    QString rootFolder_;
    std::function<PictureFolderTest()> pictureTest_;
    PictureMarker* marker_;                 // child object
    VolumeProbe* probe_;                    // child object

    // Volume rows made before their volume answered: what they still need.
    struct WaitingRow {
        QString mountPoint;
        bool expandable = false;   // whatever the volume holds
        bool mark = false;         // picture test asked for when listed
    };
    QHash<quint64, WaitingRow> waitingRows_;

    // The latest camera-card search: volumes in list order and the answers
    // so far (a card or none). Unanswered volumes count as no card once
    // the patience is over.
    struct CardSearch {
        bool active = false;
        bool patienceOver = false;
        QStringList volumes;
        QHash<QString, std::optional<CameraFolder>> answers;
    };
    CardSearch search_;
    QTimer cardPatience_;
    // A card being opened, and the row selected when it was found: a
    // choice of the user's meanwhile (another row selected, a row on the
    // way collapsed) ends the opening.
    std::optional<CameraFolder> openingCard_;
    quint64 selectedBeforeCard_ = 0;
    // Rows whose folder is being listed: row id -> the listing's token.
    QHash<quint64, quint64> listings_;
    quint64 nextListing_ = 0;
    DetachedWork listers_;
    Platform::MountEvents* mountEvents_ = nullptr;    // not owned
    std::shared_ptr<Platform::EjectRunner> ejector_;
    std::function<void(const QString&)> showMessage_;
    bool changeEnabled_ = false;
};
