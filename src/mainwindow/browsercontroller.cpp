/*
 * Ties the thumbnail model, its background loader, the grid and the folder tree to the main
 * window's commands. The loader is built on *model_, so the model must exist first. The folder
 * tree host is created only when a command first needs it. Selection, item and loader start and
 * end signals are relayed as stateChanged. While the loader runs any job, copying and export are
 * refused, because the worker holds the item list. The destructor cancels the loader.
 */
#include "mainwindow/browsercontroller.h"

#include "app/cautionalert.h"
#include "app/commandbinding.h"
#include "app/menubar.h"
#include "browser/foldertree.h"
#include "browser/foldertreecontroller.h"
#include "browser/foldertreehost.h"
#include "browser/thumbgrid.h"
#include "browser/thumblistmodel.h"
#include "browser/thumbloader.h"
#include "mainwindow/exportalljob.h"
#include "mainwindow/thumbclipboard.h"
#include "mainwindow/thumbexport.h"

#include <QAction>

BrowserController::BrowserController(QWidget& window, QWidget& gridArea, QObject* parent)
    : QObject(parent),
      window_(window),
      model_(std::make_unique<ThumbListModel>()),
      loader_(std::make_unique<ThumbLoader>(*model_))
{
    grid_ = new ThumbGrid(*model_, &gridArea);
    // Each command is bound to a menu item name with the window through Commands::create; EditCopy
    // and EditCopy2 run the same clipboard command.
    rotateLeft_ = own("ThmbL", [this] { RotateImageL(); });
    rotateRight_ = own("ThmbR", [this] { RotateImageR(); });
    selectAll_ = own("EditSelectAll", [this] { SelectAll(); });
    copy_ = own("EditCopy", [this] { GenClipboard(); });
    copy2_ = own("EditCopy2", [this] { GenClipboard(); });
    reload_ = own("ViewReload", [this] { InitList(); });

    connect(model_.get(), &ThumbListModel::selectionChanged, this, &BrowserController::stateChanged);
    connect(model_.get(), &ThumbListModel::itemsReset, this, &BrowserController::stateChanged);
    connect(loader_.get(), &ThumbLoader::started, this, &BrowserController::stateChanged);
    connect(loader_.get(), &ThumbLoader::ended, this, &BrowserController::stateChanged);
    connect(loader_.get(), &ThumbLoader::loaded, this, &BrowserController::onLoaded);
    // The only other job is the export of every thumbnail.
    connect(loader_.get(), &ThumbLoader::jobFailed, this, [this] {
        Globals::gCautionDlg1(&window_, QStringLiteral("サムネイルの書き出しに失敗しました。"),
                              QStringLiteral("書き出しは行われません。"));
    });
    // The tree's signals are re-emitted by this controller and handled here, so other listeners
    // can connect to the same folderChosen and folderCleared.
    connect(this, &BrowserController::folderChosen, this, &BrowserController::SelFolder1);
    connect(this, &BrowserController::folderCleared, this, &BrowserController::SelFolderClr);
}

BrowserController::~BrowserController()
{
    // The worker never outlives what it was started for.
    loader_->cancel();
}

QAction* BrowserController::own(const char* menuItem, std::function<void()> command)
{
    return Commands::create(QString::fromLatin1(menuItem), this, &window_, std::move(command));
}

bool BrowserController::jobRunning() const
{
    return loader_->busy();
}

FolderTreeHost& BrowserController::treeHost()
{
    // Created on first use together with its connections; later calls reuse the host, so the
    // handlers are never connected twice.
    if (!treeHost_) {
        FolderTreeHost* host = FolderTreeHost::create(&window_);
        treeHost_ = host;
        connect(&host->controller(), &FolderTreeController::folderChosen, this,
                &BrowserController::folderChosen);
        connect(&host->controller(), &FolderTreeController::folderCleared, this,
                &BrowserController::folderCleared);
    }
    return *treeHost_;
}

// ---- loading ----

void BrowserController::SelFolder1(const QString& path)
{
    // The old selection is cleared before the loader starts replacing the items.
    model_->unselect();
    loader_->load(path);
}

void BrowserController::SelFolderClr()
{
    model_->unselect();
    loader_->clear();
}

void BrowserController::stop()
{
    loader_->requestStop();
}

void BrowserController::cancel()
{
    loader_->cancel();
}

void BrowserController::onLoaded(const FolderLoadResult& result)
{
    // A folder that went away while it was read: say so, the grid stays empty.
    if (!result.error.isEmpty())
        Globals::gCautionDlg1(&window_, result.error, result.folder);
}

// ---- commands on the items ----

void BrowserController::SelectAll()
{
    model_->selectAll();
}

void BrowserController::RotateImageL()
{
    model_->rotate(true);
}

void BrowserController::RotateImageR()
{
    model_->rotate(false);
}

bool BrowserController::GenClipboard()
{
    // Refused while a job runs and returns false; otherwise returns whatever ThumbClipboard
    // reports for the current items and selection.
    return !jobRunning() && ThumbClipboard::GenClipboard(model_->items(), model_->selection());
}

// ---- the folder tree ----

void BrowserController::InitList()
{
    treeHost().controller().InitList();
}

void BrowserController::RegistNotification()
{
    treeHost().followMounts();
}

void BrowserController::AutoSelect()
{
    treeHost().controller().AutoSelect();
}

void BrowserController::RemakeList()
{
    treeHost().controller().RemakeList();
}

void BrowserController::UnmountCam()
{
    // Unlike the other tree commands, this one never creates the host: with no tree yet, nothing
    // happens.
    if (treeHost_)
        treeHost_->controller().UnmountCam();
}

// ---- export ----

void BrowserController::setExportUi(std::unique_ptr<ThumbExportUi> ui)
{
    exportUi_ = std::move(ui);
}

ThumbExportUi& BrowserController::exportUi()
{
    // A dialog-based UI is created on first use unless setExportUi installed one earlier.
    if (!exportUi_)
        exportUi_ = std::make_unique<DialogThumbExportUi>(&window_);
    return *exportUi_;
}

void BrowserController::ExportThumbNail(int mode)
{
    // The worker owns the item list while it runs.
    if (jobRunning())
        return;
    // A copy: a folder load may replace the list while a dialog is open.
    const ItemList items = model_->items();
    ThumbExport(&window_, exportUi()).ExportThumbNail(mode, items, model_->selection());
}

bool BrowserController::ExportThumbNailAll()
{
    if (jobRunning())
        return false;
    // A null job means nothing is started and false is returned.
    std::unique_ptr<ExportAllJob> job = ThumbExport(&window_, exportUi()).ExportThumbNailAll(model_->items());
    if (!job)
        return false;
    // The QPointer turns null if the window is destroyed before the job finishes, so the later
    // callback never holds a dangling window pointer.
    QPointer<QWidget> parent(&window_);
    const bool started = loader_->start<ExportAllResult>(
        std::move(job), [parent](const ExportAllResult& r) { ThumbExport::reportFinished(r, parent); });
    // A load began while the folder was being chosen: the export is not
    // queued behind it, the user is told instead.
    if (!started)
        Globals::gCautionDlg1(&window_, QStringLiteral("サムネイルの書き出しに失敗しました。"),
                              QStringLiteral("書き出しは行われません。"));
    return started;
}
