#pragma once
// The browser's one main window: folder tree on the left, thumbnail grid
// with its scroll bar on the right, the progress controls of the background
// job along the bottom, the menu bar and the toolbar above.
//
// The window keeps its layout, its own window commands (toolbar and window
// items of the View and Window menus) and the wiring; the features live in
// controllers it owns and wires by reference:
//   BrowserController  folder tree, thumbnail model, grid, loads, exports
//   PrintController    print list (PrintSetting), page setup, sheet, printing
//   ExifController     "Exif情報" and the Exif window (SelFileExifGPS)
//   PrefsController    "環境設定..." and the preferences dialog
// Each command has one QAction, created by its owner; the menu bar, the
// toolbar (toolbarAction, the one tag table) and the grid's contextual menu
// show that same action. The methods named below delegate to the owners.

#include "mainwindow/menuenabling.h"

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class BrowserController;
class ExifController;
class PrefsController;
class PrintController;
class QAction;
class QLabel;
class QProgressBar;
class QPushButton;
class QScrollBar;
class QTimer;
class QToolBar;
class SplitterHandle;
class ThumbGrid;
class PrintSetting;
class CocoaToolBar;
class ScrollbarBGcolor;
class ToolbarCustomizer;
class ThumbExportUi;

class Window1 : public QMainWindow {
    Q_OBJECT
public:
    explicit Window1(QWidget* parent = nullptr);
    ~Window1() override;

    // The one main window, created and opened on first use.
    static Window1* instance();
    // The main window if one exists, without creating it.
    static Window1* existing();

    // Controls. Canvas1 is the grid's area, FolderList the tree's area until
    // the widgets are installed; then they return the installed widgets.
    QWidget* Canvas1() const;
    QWidget* Canvas2() const;
    QScrollBar* ScrollBarV() const { return scrollBar_; }
    QWidget* FolderList() const;
    QLabel* StaticText1() const { return progressLabel_; }
    QProgressBar* ProgressBar1() const { return progressBar_; }
    QPushButton* PushButton1() const { return stopButton_; }

    // Installation points: the window takes ownership and keeps the widget
    // in its area, following the splitter and the window size.
    void installFolderTree(QWidget* tree);
    void installGrid(QWidget* grid);

    // The feature controllers, for the features that plug into them.
    BrowserController& browser() const { return *browser_; }
    PrintController& printing() const { return *print_; }
    ExifController& exif() const { return *exif_; }
    PrefsController& prefs() const { return *prefs_; }

    // The thumbnail grid and the print object, once the window has opened.
    ThumbGrid* grid() const;
    PrintSetting* pPrintSetting() const;
    // Loads a folder into the grid, the selection cleared first.
    void SelFolder1(const QString& path);

    // The command actions, shared by menu bar, toolbar and context menu:
    // the action shown in a menu bar item, and the action of a toolbar tag
    // 601..610 (nullptr for any other tag).
    QAction* menuAction(const QString& itemName) const;
    QAction* toolbarAction(int tag) const;
    QAction* exifInfoAction() const;

    // Commands the system names on the window; each delegates to its owner.
    void SelFileExifGPS(int index);
    void SelectAll();
    void RotateImageL();
    void RotateImageR();
    void AddPrintItem();
    void RemovePrintItem();
    int GetPrintStat() const;
    void PrintSetup();
    void ShowPanel();
    void PrintImage();
    void InitList();
    // Looks for the map application; asks the user when there is none.
    void GetGoogleEarth();
    void ToolbarItemClicked(int tag);

    // The GPS position of the one selected item (ExifController).
    bool SetBtnStatGPS(int flag);
    double latitude() const;
    double longitude() const;
    QString gpsName() const;

    // Command enabling. The source reports the grid's and the print list's
    // state; SetBtnStat is called after every change of either.
    using StateSource = std::function<CommandInputs()>;
    void setStateSource(StateSource source);
    void SetBtnStat(int selection);
    // Nothing to do: SetBtnStat already sets every command's state.
    void SetBtnStatAll(bool) {}
    CommandStates commandStatesNow() const { return states_; }

    // Splitter: the grid's left edge, clamped to the window.
    int splitX() const { return splitX_; }
    void ResizeSeparatePos(int x);

    // Background job: "中止" (emits stopClicked) and the progress controls.
    void PushButton1_Action();
    void showProgress(const QString& caption, int maximum);
    void hideProgress();
    // The progress bar's range 0 .. maximum; nothing to do shows an empty bar.
    void setProgressMaximum(int maximum);

    // Applies changed preferences: colours, and the volume rows when the
    // volume mode changed. Runs on every Preferences::changed.
    void ResetPrefs(bool volumeModeChanged);
    // One run of the preferences dialog over this window; a save is applied
    // at once (PrefsController).
    void ShowPrefDlg();

    // Colour integers of the panes, taken from the preferences when the
    // window opens and again after the preferences dialog.
    struct Colours {
        int background = 0;   // grid
        int selection = 0;    // selection frame
        int pictureFolder = 0; // text of tree rows that hold pictures
        int list = 0;         // tree background
    };
    Colours colours() const { return {pBkClr, pSeClr, pGxClr, pLsClr}; }
    bool minimizedFlag() const { return pMinimize; }

    // The toolbar "MySampleToolbar"; its arrangement is kept in the
    // preferences folder. Tests answer the customisation themselves.
    CocoaToolBar* toolbar() const { return toolbar_; }
    void setToolbarCustomizer(std::unique_ptr<ToolbarCustomizer> customizer);

    // Thumbnail export, bound by name only: no menu item leads here. Tests
    // answer the export's dialogs themselves.
    bool _FileExportExif_Action();
    bool _FileExportJpeg_Action();
    bool _FileExportSaveAs_Action();
    bool _FileExportJpegAll_Action();
    void setExportUi(std::unique_ptr<ThumbExportUi> ui);
    bool activeFlag() const { return pActive; }

signals:
    // "中止" was clicked.
    void stopClicked();
    // Emitted first when the window closes, before anything is stored: a
    // running job stops and joins here.
    void closing();
    // Emitted by ResetPrefs after the colours were taken over.
    void prefsChanged(bool volumeModeChanged);
    // The folder tree's selected row changed: a folder to load into the
    // grid (its native path), or no folder, and the grid empties.
    void folderChosen(const QString& path);
    void folderCleared();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Layout();
    void CreateControls();
    void AddMenuHandlers();
    void applyLayout();
    void followPreferences();
    void onSplitterDragged(int windowX);

    // Opening and closing.
    void InitApp();
    void InitVal();
    void InitWinPos();
    void Event_CancelClose();
    void Event_Activate();
    void Event_Deactivate();
    void Event_Minimize();
    void Event_Restore();
    void Event_Maximize();
    void Timer3_Action();

    // The controllers and their wiring.
    void CreateControllers();
    void wireBrowser();
    QAction* ownCommand(const char* menuItem, std::function<void()> command);

    // Steps contributed by the toolbar, grid, tree and print code.
    void InitScrollbar();
    void InitToolbar();
    void InitTabbarDisable();
    void InitNoTN();
    void InitOffScreen(bool keepScroll);
    void RegistNotification();
    void AutoSelect();
    void InitPrintSetting();
    bool ClosePrintSetting();
    void UnmountCam();
    void RemakeList();

    // The window's own commands.
    CommandInputs featureInputs() const;
    void ResetWinGeo();
    bool ResetWinGeoVisible() const;
    bool GetWindowToolbarVisible() const;
    void ToggleToolbar();
    void CustomizeToolbar();
    static void BringAllToFront();
    void ToggleZoom();
    // False when it could not be written; the quit then tries again.
    bool saveToolbarLayout();
    // One alert at the quit naming the settings that could not be kept.
    void reportLostSettings(const QStringList& lost) const;

    CommandInputs currentInputs() const;
    void applyStates(const CommandStates& s);

    QWidget* central_ = nullptr;
    QWidget* treeArea_ = nullptr;
    QWidget* gridArea_ = nullptr;
    QPointer<QWidget> tree_;
    QPointer<QWidget> grid_;
    // Child objects made after the widgets, so they go after them.
    BrowserController* browser_ = nullptr;
    PrintController* print_ = nullptr;
    ExifController* exif_ = nullptr;
    PrefsController* prefs_ = nullptr;
    bool treeInstalled_ = false;
    SplitterHandle* splitter_ = nullptr;
    QScrollBar* scrollBar_ = nullptr;
    QLabel* progressLabel_ = nullptr;
    QProgressBar* progressBar_ = nullptr;
    QPushButton* stopButton_ = nullptr;
    QTimer* timer3_ = nullptr;
    // The window's own commands.
    QAction* viewAppear_ = nullptr;
    QAction* viewCustomize_ = nullptr;
    QAction* winCollapse_ = nullptr;
    QAction* winZoom_ = nullptr;
    QAction* winReset_ = nullptr;
    QAction* winBringAllFront_ = nullptr;

    StateSource stateSource_;
    CommandStates states_;
    int splitX_ = 200;

    // Colours of the panes, from the preferences.
    int pBkClr = 0;
    int pSeClr = 0;
    int pGxClr = 0;
    int pLsClr = 0;
    qint64 volumeMode_ = 0;   // as last applied, to tell a change of it
    bool pActive = false;
    bool pMinimize = false;
    bool closed_ = false;

    // Toolbar and scroll bar colouring.
    CocoaToolBar* toolbar_ = nullptr;
    bool toolbarShown_ = true;
    bool toolbarUnsaved_ = false;   // its last write failed
    std::unique_ptr<ToolbarCustomizer> customizer_;
    ScrollbarBGcolor* gridScrollStyle_ = nullptr;
    ScrollbarBGcolor* listScrollStyle_ = nullptr;
};
