#pragma once
// Browsing: the folder tree, the thumbnail grid and the loads between them.
//
// Owns the thumbnail list model (the items and the selection), the loader
// that runs folder loads and exports on the worker, the grid (the model's
// view, installed by the window into its grid area) and the folder tree
// host (its widget installed into the tree area). Owns the commands that
// act on the grid's items: rotate left and right, select all, copy, reload
// the folder tree, and the thumbnail exports, which no menu item reaches.
//
// The window wires it by reference: the print list's badges and the
// contextual menu's actions go to the grid, the loader's progress to the
// window's progress controls, stateChanged to the window's command enabling.

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class FolderTreeHost;
class QAction;
class QWidget;
class ThumbExportUi;
class ThumbGrid;
class ThumbListModel;
class ThumbLoader;
struct FolderLoadResult;

class BrowserController : public QObject {
    Q_OBJECT
public:
    // Messages and dialogs show over window; the grid is made as a child of
    // gridArea, for the window to lay out. Made after the window's widgets,
    // so that the grid goes before the model it shows.
    BrowserController(QWidget& window, QWidget& gridArea, QObject* parent = nullptr);
    ~BrowserController() override;

    ThumbListModel& model() const { return *model_; }
    ThumbLoader& loader() const { return *loader_; }
    ThumbGrid& grid() const { return *grid_; }
    // The folder tree, made on first use; its widget is for the window to install.
    FolderTreeHost& treeHost();
    bool jobRunning() const;

    // The command actions (menu bar items "ThmbL", "ThmbR", "EditSelectAll",
    // "EditCopy", "EditCopy2", "ViewReload"; toolbar 602, 603, 610).
    QAction* rotateLeftAction() const { return rotateLeft_; }
    QAction* rotateRightAction() const { return rotateRight_; }
    QAction* selectAllAction() const { return selectAll_; }
    QAction* copyAction() const { return copy_; }
    QAction* copy2Action() const { return copy2_; }
    QAction* reloadAction() const { return reload_; }

    // Loading. A new load stops a running one; a load while an export runs
    // waits for the export to end.
    void SelFolder1(const QString& path);
    // No folder: stops a load and empties the grid.
    void SelFolderClr();
    // "中止" and the window's close.
    void stop();
    void cancel();

    // Commands on the grid's items. They do nothing while a job runs.
    void SelectAll();
    void RotateImageL();
    void RotateImageR();
    bool GenClipboard();

    // The folder tree's steps of the window's open and close sequences.
    void InitList();
    void RegistNotification();
    void AutoSelect();
    void RemakeList();
    void UnmountCam();

    // Thumbnail export: by the selection, and of every item on the worker.
    // false when nothing was started (no grid items, a job runs, cancelled).
    void ExportThumbNail(int mode);
    bool ExportThumbNailAll();
    void setExportUi(std::unique_ptr<ThumbExportUi> ui);

signals:
    // The selection, the items or the job state changed: the window
    // recomputes which commands apply.
    void stateChanged();
    // The tree chose a folder (its native path), or none.
    void folderChosen(const QString& path);
    void folderCleared();

private:
    QAction* own(const char* menuItem, std::function<void()> command);
    void onLoaded(const FolderLoadResult& result);
    ThumbExportUi& exportUi();

    QWidget& window_;
    std::unique_ptr<ThumbListModel> model_;
    std::unique_ptr<ThumbLoader> loader_;
    ThumbGrid* grid_ = nullptr;   // child of the window's grid area
    QPointer<FolderTreeHost> treeHost_;
    std::unique_ptr<ThumbExportUi> exportUi_;
    QAction* rotateLeft_ = nullptr;
    QAction* rotateRight_ = nullptr;
    QAction* selectAll_ = nullptr;
    QAction* copy_ = nullptr;
    QAction* copy2_ = nullptr;
    QAction* reload_ = nullptr;
};
