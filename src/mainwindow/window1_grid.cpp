// The thumbnail grid's and the print object's steps of the window: creating
// and wiring them, the load of the folder chosen in the tree, and the
// commands that act on the grid's selection.
#include "mainwindow/window1.h"

#include "app/pictures.h"
#include "browser/jobrunner.h"
#include "browser/thumbgrid.h"
#include "core/preferences.h"
#include "print/printsetting.h"

#include <QProgressBar>

ThumbGrid* Window1::grid() const
{
    return thumbGrid_;
}

// The print object is made once. A repeated call returns at once, so the commandStatesChanged
// connection is never made twice.
void Window1::InitPrintSetting()
{
    if (pPrintSetting_)
        return;
    pPrintSetting_ = new PrintSetting(this);
    pPrintSetting_->InitApp();
    connect(pPrintSetting_, &PrintSetting::commandStatesChanged, this,
            [this] { SetBtnStat(currentInputs().selection); });
}

void Window1::ClosePrintSetting()
{
    if (pPrintSetting_)
        pPrintSetting_->CloseApp();
}

// Decoded pictures are made at the fixed placeholder size by the folder
// load itself, so the window keeps no size template.
void Window1::InitNoTN() {}

// The first call builds the grid; later calls only refit it, and only when keepScroll is true.
void Window1::InitOffScreen(bool keepScroll)
{
    if (!thumbGrid_)
        InitGrid();
    else if (keepScroll)
        thumbGrid_->ResizeTBC();
}

// In InitApp, InitVal runs InitPrintSetting before InitOffScreen reaches here, so setPrintSetting
// receives the print object rather than null.
void Window1::InitGrid()
{
    auto* grid = new ThumbGrid;
    thumbGrid_ = grid;
    grid->setScrollBar(scrollBar_);
    grid->setPrintSetting(pPrintSetting_);
    grid->setColours(pBkClr, pSeClr);
    grid->setShowExtension(Preferences::instance().value(prefShowExtn) != 0);
    if (const QImage* badge = Pictures::prtBadge())
        grid->setBadge(*badge);
    installGrid(grid);

    JobRunner* runner = grid->jobRunner();
    // Starting and ending a job both re-evaluate the commands, because jobRunning is one of the
    // inputs.
    connect(runner, &JobRunner::started, this, [this](int, const QString& text, int maximum) {
        showProgress(text, maximum);
        SetBtnStat(currentInputs().selection);
    });
    connect(runner, &JobRunner::progressChanged, progressBar_, &QProgressBar::setValue);
    connect(runner, &JobRunner::ended, this, [this] {
        hideProgress();
        SetBtnStat(currentInputs().selection);
    });
    connect(this, &Window1::stopClicked, runner, &JobRunner::requestStop);
    connect(this, &Window1::closing, runner, &JobRunner::cancel);

    // The window's own folderChosen loops back to SelFolder1, so folders chosen in the tree are
    // loaded into the grid.
    connect(this, &Window1::folderChosen, this, &Window1::SelFolder1);
    connect(this, &Window1::folderCleared, grid, [grid] {
        grid->ItemUnselect();
        grid->SelFolderClr();
    });
    connect(this, &Window1::prefsChanged, grid, [this, grid] {
        grid->setColours(pBkClr, pSeClr);
        grid->setShowExtension(Preferences::instance().value(prefShowExtn) != 0);
    });
    connect(grid, &ThumbGrid::selectionChanged, this, &Window1::SetBtnStat);
    connect(grid, &ThumbGrid::exifRequested, this, &Window1::SelFileExifGPS);

    // setStateSource recomputes the command states at once; from then on, currentInputs reads
    // gridInputs.
    setStateSource([this] { return gridInputs(); });
}

CommandInputs Window1::gridInputs() const
{
    CommandInputs in;
    if (const ThumbGrid* grid = thumbGrid_) {
        in.itemCount = grid->pCIcnt();
        in.selection = grid->pCidxFlg();
        const int cidx = grid->pCidx();
        // The bounds check protects the items() index. For example, cidx -1 or cidx equal to
        // itemCount makes currentFromExif false.
        in.currentFromExif = in.selection == 1 && cidx >= 0 && cidx < in.itemCount
                             && grid->items()[static_cast<size_t>(cidx)].ifd1;
        in.printStat = grid->GetPrintStat();
        in.jobRunning = grid->jobRunning();
    }
    // The print fields are filled even when no grid exists yet.
    if (const PrintSetting* print = pPrintSetting_) {
        in.hasPrintSetting = true;
        in.printListCount = static_cast<int>(print->pPitem.size());
        in.printConfirmed = print->pPflg;
    }
    return in;
}

void Window1::SelFolder1(const QString& path)
{
    if (!thumbGrid_)
        return;
    // The old selection is cleared before the new folder loads.
    thumbGrid_->ItemUnselect();
    thumbGrid_->SelFolder1(path);
}

void Window1::SelectAll()
{
    if (thumbGrid_)
        thumbGrid_->SelectAll();
}

void Window1::RotateImageL()
{
    if (thumbGrid_)
        thumbGrid_->RotateImageL();
}

void Window1::RotateImageR()
{
    if (thumbGrid_)
        thumbGrid_->RotateImageR();
}

void Window1::PrintListAdd()
{
    if (thumbGrid_)
        thumbGrid_->AddPrintItem();
}

void Window1::PrintListRemove()
{
    if (thumbGrid_)
        thumbGrid_->RemovePrintItem();
}
