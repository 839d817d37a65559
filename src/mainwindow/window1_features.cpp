// The feature controllers of the window: making them, wiring them to the
// window's controls and to each other, and the window's named steps and
// commands that delegate to them.
#include "mainwindow/window1.h"

#include "app/pictures.h"
#include "browser/foldertree.h"
#include "browser/foldertreehost.h"
#include "browser/thumbgrid.h"
#include "browser/thumblistmodel.h"
#include "browser/thumbloader.h"
#include "core/preferences.h"
#include "mainwindow/browsercontroller.h"
#include "mainwindow/exifcontroller.h"
#include "mainwindow/mapappfinder.h"
#include "mainwindow/prefscontroller.h"
#include "mainwindow/printcontroller.h"
#include "mainwindow/scrollbarbgcolor.h"
#include "mainwindow/thumbexport.h"
#include "platform/desktopentries.h"
#include "print/printsetting.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QProgressBar>

// Builds the controllers in the order their constructors need. Print and Exif take the browser's
// model, and prefs takes the print controller, so the browser must come first and prefs last.
// wireBrowser then reaches into print_ and exif_, so it can only run after all of them exist.
void Window1::CreateControllers()
{
    browser_ = new BrowserController(*this, *gridArea_, this);
    print_ = new PrintController(browser_->model(), *this, this);
    exif_ = new ExifController(browser_->model(), *this, this);
    prefs_ = new PrefsController(*this, *print_, this);
    wireBrowser();
    // A print state change re-evaluates the commands and repaints the canvas, so print badges
    // drawn on the thumbnails follow the print list.
    connect(print_, &PrintController::stateChanged, this, [this] {
        SetBtnStat(currentInputs().selection);
        Canvas1()->update();
    });
}

void Window1::wireBrowser()
{
    ThumbGrid& grid = browser_->grid();
    grid.setScrollBar(scrollBar_);
    // The grid gets a callback instead of a list, so each call reads the print controller's listed
    // paths as they are at that moment.
    grid.setListedPaths([this] { return print_->listedPaths(); });
    grid.setContextActions({browser_->rotateLeftAction(), browser_->rotateRightAction(),
                            exif_->exifInfoAction(), print_->addAction(), print_->removeAction()});
    // When Pictures has no badge picture, setBadge is never called.
    if (const QImage* badge = Pictures::prtBadge())
        grid.setBadge(*badge);
    installGrid(&grid);
    // Applied once now and again on every prefsChanged, so the grid's colours and extension
    // display follow the preferences. A nonzero stored prefShowExtn value means the extension is
    // shown.
    const auto takePrefs = [this, &grid] {
        grid.setColours(pBkClr, pSeClr);
        grid.setShowExtension(Preferences::instance().value(prefShowExtn) != 0);
    };
    takePrefs();
    connect(this, &Window1::prefsChanged, &grid, takePrefs);

    ThumbLoader& loader = browser_->loader();
    // The loader's first int argument is dropped; only the caption and the maximum reach the
    // progress display.
    connect(&loader, &ThumbLoader::started, this,
            [this](int, const QString& text, int maximum) { showProgress(text, maximum); });
    connect(&loader, &ThumbLoader::rangeChanged, this, &Window1::setProgressMaximum);
    connect(&loader, &ThumbLoader::progressChanged, progressBar_, &QProgressBar::setValue);
    // ended can arrive while busy() still reports true, and then the progress bar stays up; it
    // hides only once the loader is idle.
    connect(&loader, &ThumbLoader::ended, this, [this, &loader] {
        if (!loader.busy())
            hideProgress();
    });
    connect(browser_, &BrowserController::stateChanged, this,
            [this] { SetBtnStat(currentInputs().selection); });
    // Event_CancelClose emits closing before it stores anything, so the browser's work is
    // cancelled before the preferences are written.
    connect(this, &Window1::stopClicked, browser_, &BrowserController::stop);
    connect(this, &Window1::closing, browser_, &BrowserController::cancel);
    // The browser's folder events are forwarded as the window's own signals.
    connect(browser_, &BrowserController::folderChosen, this, &Window1::folderChosen);
    connect(browser_, &BrowserController::folderCleared, this, &Window1::folderCleared);
}

// Gathers the command inputs from the browser model and the print controller; currentInputs uses
// this only when no state source is set.
CommandInputs Window1::featureInputs() const
{
    CommandInputs in;
    const ThumbListModel& model = browser_->model();
    in.itemCount = model.count();
    in.selection = model.selectionState();
    // A current item is looked up only for a single selection (selection == 1). For any other
    // value, current stays null and currentFromExif is false.
    const ItemRecord* current = in.selection == 1 ? model.item(model.currentIndex()) : nullptr;
    in.currentFromExif = current && current->ifd1;
    in.printStat = print_->GetPrintStat();
    in.jobRunning = browser_->jobRunning();
    // Without a print setting, the print fields keep their CommandInputs defaults.
    if (const PrintSetting* print = print_->printSetting()) {
        in.hasPrintSetting = true;
        in.printListCount = static_cast<int>(print->pPitem.size());
        in.printConfirmed = print->pPflg;
    }
    return in;
}

// ---- the browser ----

ThumbGrid* Window1::grid() const
{
    return &browser_->grid();
}

// Decoded pictures are made at the fixed placeholder size by the folder
// load itself, so the window keeps no size template.
void Window1::InitNoTN() {}

// The finder gets the application folders, a caution alert owned by this window, and a callback
// that refits the grid and repaints the canvas.
void Window1::GetGoogleEarth()
{
    MapAppFinder finder(Platform::applicationFolders(), MapAppFinder::cautionAlert(this), [this] {
        browser_->grid().ResizeTBC();
        Canvas1()->update();
    });
    finder.GetGoogleEarth();
}

// With keepScroll false this does nothing; the grid already exists inside the browser controller.
void Window1::InitOffScreen(bool keepScroll)
{
    if (keepScroll)
        browser_->grid().ResizeTBC();
}

void Window1::SelFolder1(const QString& path)
{
    browser_->SelFolder1(path);
}

void Window1::InitList()
{
    FolderTreeHost& host = browser_->treeHost();
    // Only the first call installs the tree and hooks its colours to prefsChanged, so the
    // connection is never duplicated. Every call re-runs the browser's InitList.
    if (!treeInstalled_) {
        treeInstalled_ = true;
        host.applyColours(pGxClr, pLsClr);
        connect(this, &Window1::prefsChanged, &host, [this, &host] { host.applyColours(pGxClr, pLsClr); });
        installFolderTree(&host.tree());
    }
    browser_->InitList();
}

void Window1::RegistNotification()
{
    browser_->RegistNotification();
}

void Window1::AutoSelect()
{
    browser_->AutoSelect();
}

void Window1::RemakeList()
{
    browser_->RemakeList();
}

void Window1::UnmountCam()
{
    browser_->UnmountCam();
}

void Window1::SelectAll()
{
    browser_->SelectAll();
}

void Window1::RotateImageL()
{
    browser_->RotateImageL();
}

void Window1::RotateImageR()
{
    browser_->RotateImageR();
}

void Window1::setExportUi(std::unique_ptr<ThumbExportUi> ui)
{
    browser_->setExportUi(std::move(ui));
}

// Each export command reports itself as handled (true) whatever the export does.
bool Window1::_FileExportExif_Action()
{
    browser_->ExportThumbNail(ThumbExport::ExifForm);
    return true;
}

bool Window1::_FileExportJpeg_Action()
{
    browser_->ExportThumbNail(ThumbExport::Jpeg);
    return true;
}

bool Window1::_FileExportSaveAs_Action()
{
    browser_->ExportThumbNail(ThumbExport::SaveAs);
    return true;
}

bool Window1::_FileExportJpegAll_Action()
{
    browser_->ExportThumbNailAll();
    return true;
}

// ---- printing ----

PrintSetting* Window1::pPrintSetting() const
{
    return print_->printSetting();
}

void Window1::InitPrintSetting()
{
    print_->InitPrintSetting();
}

bool Window1::ClosePrintSetting()
{
    return print_->ClosePrintSetting();
}

void Window1::AddPrintItem()
{
    print_->AddPrintItem();
}

void Window1::RemovePrintItem()
{
    print_->RemovePrintItem();
}

int Window1::GetPrintStat() const
{
    return print_->GetPrintStat();
}

void Window1::PrintSetup()
{
    print_->PrintSetup();
}

void Window1::ShowPanel()
{
    print_->ShowPanel();
}

void Window1::PrintImage()
{
    print_->PrintImage();
}

// ---- Exif information ----

QAction* Window1::exifInfoAction() const
{
    return exif_->exifInfoAction();
}

void Window1::SelFileExifGPS(int index)
{
    exif_->SelFileExifGPS(index);
}

bool Window1::SetBtnStatGPS(int flag)
{
    return exif_->SetBtnStatGPS(flag);
}

double Window1::latitude() const
{
    return exif_->latitude();
}

double Window1::longitude() const
{
    return exif_->longitude();
}

QString Window1::gpsName() const
{
    return exif_->gpsName();
}

// ---- preferences ----

void Window1::ShowPrefDlg()
{
    prefs_->ShowPrefDlg();
}
