#include "browser/foldertreecontroller.h"

#include "core/globals.h"
#include "browser/cameracard.h"
#include "browser/folderlisting.h"
#include "browser/folderrow.h"
#include "browser/foldertree.h"
#include "browser/picturemarker.h"
#include "browser/rowicons.h"
#include "platform/ejectrunner.h"
#include "platform/mountevents.h"
#include "platform/volumesource.h"

#include <QFileInfo>

FolderTreeController::FolderTreeController(FolderTree& tree, const Platform::VolumeSource& volumes,
                                           QObject* parent)
    : QObject(parent), tree_(tree), volumes_(volumes), marker_(new PictureMarker(this))
{
    connect(&tree_, &FolderTree::rowExpanding, this, &FolderTreeController::ExpRow);
    connect(&tree_, &FolderTree::selectedRowChanged, this,
            &FolderTreeController::onSelectedRowChanged);
    connect(marker_, &PictureMarker::marked, this, &FolderTreeController::onMarked);
}

FolderTreeController::~FolderTreeController() = default;

void FolderTreeController::setPictureTestProvider(std::function<PictureFolderTest()> provider)
{
    pictureTest_ = std::move(provider);
}

void FolderTreeController::followMounts(Platform::MountEvents* events)
{
    stopFollowingMounts();
    mountEvents_ = events;
    if (!events)
        return;
    connect(events, &Platform::MountEvents::mounted, this, &FolderTreeController::onMounted);
    connect(events, &Platform::MountEvents::unmounted, this, &FolderTreeController::onUnmounted);
}

void FolderTreeController::stopFollowingMounts()
{
    if (mountEvents_)
        disconnect(mountEvents_, nullptr, this, nullptr);
    mountEvents_ = nullptr;
}

// --- tree building ---------------------------------------------------------

void FolderTreeController::InitList()
{
    // Still enabled here: losing the selected row clears the grid.
    marker_->cancelAll();
    tree_.removeAllRows();
    changeEnabled_ = false;
    QTreeWidgetItem* root = tree_.addRootRow(FolderRow::rootName);
    tree_.setRowExpanded(root, true);
    changeEnabled_ = true;
}

void FolderTreeController::ExpRow(QTreeWidgetItem* row)
{
    if (!row)
        return;
    if (row == tree_.rootRow()) {
        MakeListVol(row);
        MakeList(row, rootFolder_);   // appended after the volume rows
        return;
    }
    const QString path = FolderTree::cell(row, FolderRow::colPath);
    if (QFileInfo(path).isDir())
        MakeList(row, path);
}

void FolderTreeController::MakeList(QTreeWidgetItem* parent, const QString& folder)
{
    const bool mark = prepareMarks();
    const QList<ListedFolder> folders = FolderListing::subfolders(folder);
    for (const ListedFolder& f : folders) {
        QTreeWidgetItem* row = tree_.insertRow(parent, parent->childCount(), f.name, f.hasSubfolder);
        FolderTree::setCell(row, FolderRow::colKind,
                            f.hasSubfolder ? FolderRow::kindFolderWithSub : FolderRow::kindFolder);
        if (mark)
            marker_->request(FolderTree::rowId(row), f.path);
        FolderTree::setRowPicture(row, RowIcons::folderPicture(f.path, f.isLink));
        FolderTree::setCell(row, FolderRow::colPath, f.path);
    }
}

void FolderTreeController::MakeListVol(QTreeWidgetItem* root)
{
    volumes_.rebuild(gPref[prefVolumeMode]);
    const bool mark = prepareMarks();
    int row = 0;
    for (const QString& mountPoint : volumes_.mountPoints()) {
        insertVolumeRow(root, row, mountPoint, FolderListing::hasVisibleSubfolder(mountPoint), mark);
        ++row;
    }
}

void FolderTreeController::insertVolumeRow(QTreeWidgetItem* root, int index,
                                           const QString& mountPoint, bool expandable, bool mark)
{
    QTreeWidgetItem* row = tree_.insertRow(root, index, Platform::volumeDisplayName(mountPoint), expandable);
    FolderTree::setCell(row, FolderRow::colKind, FolderRow::kindVolume);
    if (mark)
        marker_->request(FolderTree::rowId(row), mountPoint);
    FolderTree::setRowPicture(row, RowIcons::volumePicture(mountPoint));
    FolderTree::setCell(row, FolderRow::colPath, mountPoint);
}

void FolderTreeController::RemakeList()
{
    QTreeWidgetItem* root = tree_.rootRow();
    // A collapsed root holds no rows: its next expansion lists the volumes
    // afresh, and rows made now would be listed a second time then.
    if (!root || !root->isExpanded())
        return;
    for (int i = root->childCount() - 1; i >= 0; --i) {
        if (FolderTree::cell(root->child(i), FolderRow::colKind) == FolderRow::kindVolume)
            tree_.removeRow(root->child(i));
    }
    MakeListVol(root);
}

// --- picture marks ---------------------------------------------------------

bool FolderTreeController::prepareMarks()
{
    if (gPref[prefMarkGxFolder] != 1 || !pictureTest_)
        return false;
    marker_->setTest(pictureTest_());
    return true;
}

void FolderTreeController::onMarked(quint64 rowId)
{
    if (QTreeWidgetItem* row = tree_.findById(rowId))
        FolderTree::setCell(row, FolderRow::colMark, FolderRow::markPictures);
}

// --- selection -------------------------------------------------------------

void FolderTreeController::onSelectedRowChanged(QTreeWidgetItem* row)
{
    if (!changeEnabled_)
        return;
    if (!row) {
        emit folderCleared();
        return;
    }
    // The root row names no folder of its own; it stands for the desktop.
    const QString path = row == tree_.rootRow() ? rootFolder_ : FolderTree::cell(row, FolderRow::colPath);
    emit folderChosen(path);
}

// --- volume notifications --------------------------------------------------

QTreeWidgetItem* FolderTreeController::lastVolumeRow() const
{
    QTreeWidgetItem* root = tree_.rootRow();
    if (!root || !root->isExpanded())
        return nullptr;
    for (int i = root->childCount() - 1; i >= 0; --i) {
        if (FolderTree::cell(root->child(i), FolderRow::colKind) == FolderRow::kindVolume)
            return root->child(i);
    }
    return nullptr;
}

void FolderTreeController::onMounted(const QString& mountPoint)
{
    // The new row goes after the last volume row as a sibling, below that
    // row's own children when it is expanded.
    if (QTreeWidgetItem* last = lastVolumeRow()) {
        QTreeWidgetItem* root = last->parent();
        insertVolumeRow(root, root->indexOfChild(last) + 1, mountPoint, true, prepareMarks());
    }
    AutoSelect();
}

void FolderTreeController::onUnmounted(const QString& mountPoint)
{
    if (gFI == mountPoint)
        gFI.clear();   // a later volume mounted at the same place is no camera card
    const QList<QTreeWidgetItem*> rows = tree_.allRows();
    QList<quint64> gone;
    for (QTreeWidgetItem* row : rows) {
        if (FolderTree::cell(row, FolderRow::colPath) == mountPoint)
            gone.append(FolderTree::rowId(row));
    }
    for (quint64 id : std::as_const(gone)) {
        if (QTreeWidgetItem* row = tree_.findById(id)) {
            tree_.setRowExpanded(row, false);
            tree_.removeRow(row);
        }
    }
    AutoSelect();
}

// --- camera card -----------------------------------------------------------

void FolderTreeController::AutoSelect()
{
    if (gPref[prefCamAutoSelect] == 0)
        return;
    volumes_.rebuild(gPref[prefVolumeMode]);
    const std::optional<CameraFolder> card = CameraCard::find(volumes_.mountPoints());
    if (!card)
        return;
    gFI = card->volume;
    // Rows are found by path: sorting, filtering and expanded rows above
    // would make counted positions point at the wrong folder.
    QTreeWidgetItem* volumeRow = tree_.findChildByPath(tree_.rootRow(), card->volume);
    if (!volumeRow || (tree_.rootRow() && !tree_.rootRow()->isExpanded()))
        return;
    tree_.setRowExpanded(volumeRow, true);
    QTreeWidgetItem* dcimRow = tree_.findChildByPath(volumeRow, card->dcim);
    if (!dcimRow)
        return;
    tree_.setRowExpanded(dcimRow, true);
    if (QTreeWidgetItem* folderRow = tree_.findChildByPath(dcimRow, card->folder))
        tree_.selectRow(folderRow);
}

void FolderTreeController::UnmountCam()
{
    if (gPref[prefCamEject] == 0)
        return;
    if (gFI.isEmpty() || !QFileInfo(gFI).isDir())
        return;
    stopFollowingMounts();
    if (!ejector_)
        return;
    const int code = ejector_->eject(gFI);
    if (code != 0 && showMessage_)
        showMessage_(CameraCard::ejectFailureText(code));
}
