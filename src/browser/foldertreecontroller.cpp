#include "browser/foldertreecontroller.h"

#include "core/globals.h"
#include "browser/cameracard.h"
#include "browser/folderlisting.h"
#include "browser/folderrow.h"
#include "browser/foldertree.h"
#include "browser/picturemarker.h"
#include "browser/rowicons.h"
#include "browser/volumeprobe.h"
#include "platform/ejectrunner.h"
#include "platform/mountevents.h"
#include "platform/volumesource.h"

namespace {
// A card reader answers within this as a rule; one that has not answered
// by then does not hold up a card further down the list.
constexpr int kCardPatienceMs = 2000;
// How long the window's close waits for the eject tool's answer; a tool
// stuck on a card that stopped answering goes on alone.
constexpr int kEjectPatienceMs = 500;
} // namespace

FolderTreeController::FolderTreeController(FolderTree& tree, const Platform::VolumeSource& volumes,
                                           QObject* parent)
    : QObject(parent), tree_(tree), volumes_(volumes), marker_(new PictureMarker(this)),
      probe_(new VolumeProbe(this))
{
    cardPatience_.setSingleShot(true);
    cardPatience_.setInterval(kCardPatienceMs);
    connect(&cardPatience_, &QTimer::timeout, this, [this] {
        search_.patienceOver = true;
        decideCard();
    });
    connect(probe_, &VolumeProbe::answered, this, &FolderTreeController::onVolumeAnswered);
    connect(&tree_, &FolderTree::rowExpanding, this, &FolderTreeController::ExpRow);
    connect(&tree_, &FolderTree::rowCollapsed, this, &FolderTreeController::onRowCollapsed);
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
    waitingRows_.clear();
    listings_.clear();
    openingCard_.reset();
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
    // A folder that has gone lists nothing: the row expands to no children.
    MakeList(row, FolderTree::cell(row, FolderRow::colPath));
}

void FolderTreeController::MakeList(QTreeWidgetItem* parent, const QString& folder)
{
    // A folder on a volume that stopped answering keeps its lister waiting,
    // maybe for good; the row shows no children until it answers.
    const quint64 rowId = FolderTree::rowId(parent);
    const quint64 token = ++nextListing_;
    listings_.insert(rowId, token);
    const bool began = listers_.start("folder list", [folder, rowId, token, this](
                                                         const DetachedWork::Outbox& out) {
        const QList<ListedFolder> folders = FolderListing::subfolders(folder);
        out.post([this, rowId, token, folders] { onListed(rowId, token, folders); });
    });
    if (!began)
        listings_.remove(rowId);
}

bool FolderTreeController::listing(const QTreeWidgetItem* row) const
{
    return row && listings_.contains(FolderTree::rowId(row));
}

void FolderTreeController::waitForListings()
{
    listers_.waitUntil([this] {
        for (auto it = listings_.cbegin(); it != listings_.cend(); ++it) {
            if (tree_.findById(it.key()))
                return false;
        }
        return true;
    });
}

void FolderTreeController::onListed(quint64 rowId, quint64 token, const QList<ListedFolder>& folders)
{
    const auto it = listings_.constFind(rowId);
    if (it == listings_.cend() || *it != token)
        return;   // the row was listed again, or the tree rebuilt
    listings_.erase(it);
    QTreeWidgetItem* parent = tree_.findById(rowId);
    // A row collapsed meanwhile lists its folder afresh when expanded again.
    if (!parent || !parent->isExpanded())
        return;
    const bool mark = prepareMarks();
    QList<QTreeWidgetItem*> rows;
    rows.reserve(folders.size());
    for (const ListedFolder& f : folders) {
        QTreeWidgetItem* row = tree_.makeRow(f.name, f.hasSubfolder);
        FolderTree::setCell(row, FolderRow::colKind,
                            f.hasSubfolder ? FolderRow::kindFolderWithSub : FolderRow::kindFolder);
        FolderTree::setRowPicture(row, RowIcons::folderPicture(f.path, f.isLink));
        FolderTree::setCell(row, FolderRow::colPath, f.path);
        rows.append(row);
    }
    tree_.appendRows(parent, rows);
    if (mark) {
        for (int i = 0; i < rows.size(); ++i)
            marker_->request(FolderTree::rowId(rows[i]), folders[i].path);
    }
    continueCard();
}

void FolderTreeController::MakeListVol(QTreeWidgetItem* root)
{
    volumes_.rebuild(gPref[prefVolumeMode]);
    const bool mark = prepareMarks();
    // One reading of the mount table names every row.
    const QList<Platform::MountEntry> table = Platform::readSystemTable();
    const QString byLabel = QString::fromLatin1(Platform::kByLabelFolder);
    int row = 0;
    for (const QString& mountPoint : volumes_.mountPoints()) {
        insertVolumeRow(root, row, mountPoint, Platform::volumeDisplayName(mountPoint, table, byLabel),
                        false, mark);
        ++row;
    }
}

void FolderTreeController::insertVolumeRow(QTreeWidgetItem* root, int index,
                                           const QString& mountPoint, const QString& name,
                                           bool expandable, bool mark)
{
    // Made from the mount table alone. Its arrow and picture mark wait for
    // the volume's answer: until then the row cannot be opened, so a volume
    // that never answers cannot freeze the window by being expanded.
    QTreeWidgetItem* row = tree_.insertRow(root, index, name, false);
    FolderTree::setCell(row, FolderRow::colKind, FolderRow::kindVolume);
    FolderTree::setRowPicture(row, RowIcons::volumePicture(mountPoint));
    FolderTree::setCell(row, FolderRow::colPath, mountPoint);
    waitingRows_.insert(FolderTree::rowId(row), {mountPoint, expandable, mark});
    probe_->probe(mountPoint);
}

void FolderTreeController::onVolumeAnswered(const VolumeAnswer& answer)
{
    for (auto it = waitingRows_.begin(); it != waitingRows_.end();) {
        if (it->mountPoint != answer.mountPoint) {
            ++it;
            continue;
        }
        QTreeWidgetItem* row = tree_.findById(it.key());
        // A file bound over a path (containers do so with /etc/hosts) is
        // in the mount table, but it is no volume.
        if (row && !answer.isFolder) {
            tree_.removeRow(row);
        } else if (row) {
            row->setChildIndicatorPolicy(it->expandable || answer.hasSubfolder
                                             ? QTreeWidgetItem::ShowIndicator
                                             : QTreeWidgetItem::DontShowIndicator);
            if (it->mark && prepareMarks())
                marker_->request(it.key(), answer.mountPoint);
        }
        it = waitingRows_.erase(it);
    }
    if (search_.active && search_.volumes.contains(answer.mountPoint)) {
        search_.answers.insert(answer.mountPoint, answer.card);
        decideCard();
    }
}

void FolderTreeController::RemakeList()
{
    QTreeWidgetItem* root = tree_.rootRow();
    // A collapsed root holds no rows: its next expansion lists the volumes
    // afresh, and rows made now would be listed a second time then.
    if (!root || !root->isExpanded())
        return;
    for (int i = root->childCount() - 1; i >= 0; --i) {
        if (FolderTree::cell(root->child(i), FolderRow::colKind) == FolderRow::kindVolume) {
            waitingRows_.remove(FolderTree::rowId(root->child(i)));
            tree_.removeRow(root->child(i));
        }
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
        insertVolumeRow(root, root->indexOfChild(last) + 1, mountPoint,
                        Platform::volumeDisplayName(mountPoint), true, prepareMarks());
    }
    AutoSelect();
}

void FolderTreeController::onUnmounted(const QString& mountPoint)
{
    // A look still waiting there is for the volume that went.
    probe_->forget(mountPoint);
    if (gFI == mountPoint)
        gFI.clear();   // a later volume mounted at the same place is no camera card
    const QList<QTreeWidgetItem*> rows = tree_.allRows();
    QList<quint64> gone;
    for (QTreeWidgetItem* row : rows) {
        if (FolderTree::cell(row, FolderRow::colPath) == mountPoint)
            gone.append(FolderTree::rowId(row));
    }
    for (quint64 id : std::as_const(gone)) {
        waitingRows_.remove(id);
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
    // The volumes are read off the main thread; the card is opened when the
    // answers come in. A newer search replaces this one.
    search_ = CardSearch{true, false, volumes_.mountPoints(), {}};
    for (const QString& mountPoint : std::as_const(search_.volumes))
        probe_->probe(mountPoint);
    cardPatience_.start();
    decideCard();
}

void FolderTreeController::decideCard()
{
    if (!search_.active)
        return;
    // The first card in list order wins; a volume that has not answered
    // holds the decision up until the patience is over, and then counts as
    // no card (a late answer may still bring a card further down).
    bool waiting = false;
    for (const QString& mountPoint : std::as_const(search_.volumes)) {
        const auto it = search_.answers.constFind(mountPoint);
        if (it == search_.answers.cend()) {
            if (!search_.patienceOver)
                return;
            waiting = true;
            continue;
        }
        if (it->has_value()) {
            const CameraFolder card = **it;
            search_ = CardSearch();
            cardPatience_.stop();
            openCard(card);
            return;
        }
    }
    if (!waiting) {
        search_ = CardSearch();
        cardPatience_.stop();
    }
}

void FolderTreeController::openCard(const CameraFolder& card)
{
    gFI = card.volume;
    QTreeWidgetItem* selected = tree_.selectedRow();
    selectedBeforeCard_ = selected ? FolderTree::rowId(selected) : 0;
    openingCard_ = card;
    continueCard();
}

void FolderTreeController::continueCard()
{
    if (!openingCard_)
        return;
    const QTreeWidgetItem* selected = tree_.selectedRow();
    if ((selected ? FolderTree::rowId(selected) : 0) != selectedBeforeCard_) {
        openingCard_.reset();
        return;
    }
    const CameraFolder card = *openingCard_;
    // Rows are found by path: sorting, filtering and expanded rows above
    // would make counted positions point at the wrong folder.
    QTreeWidgetItem* root = tree_.rootRow();
    QTreeWidgetItem* row = root && root->isExpanded() ? tree_.findChildByPath(root, card.volume) : nullptr;
    for (const QString& next : {card.dcim, card.folder}) {
        if (!row)
            break;
        tree_.setRowExpanded(row, true);
        if (listing(row))
            return;   // goes on when the row's folder has answered
        row = tree_.findChildByPath(row, next);
    }
    openingCard_.reset();
    if (row)
        tree_.selectRow(row);
}

void FolderTreeController::onRowCollapsed(const QTreeWidgetItem* row)
{
    // Closing a row the opening goes through is the user's choice, as
    // choosing another row is: a later listing must not open it again.
    if (!openingCard_)
        return;
    const QTreeWidgetItem* root = tree_.rootRow();
    const QTreeWidgetItem* volume = tree_.findChildByPath(root, openingCard_->volume);
    if (row == root || row == volume || row == tree_.findChildByPath(volume, openingCard_->dcim))
        openingCard_.reset();
}

void FolderTreeController::UnmountCam()
{
    if (gPref[prefCamEject] == 0)
        return;
    // The mount table, not the card: a card that stopped answering would
    // hold the window's close.
    if (!volumes_.isMounted(gFI))
        return;
    stopFollowingMounts();
    if (!ejector_)
        return;
    const std::optional<int> code = Platform::ejectWithin(ejector_, gFI, kEjectPatienceMs);
    if (code && *code != 0 && showMessage_)
        showMessage_(CameraCard::ejectFailureText(*code));
}
