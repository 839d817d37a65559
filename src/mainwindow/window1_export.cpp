// The window's copy of the current thumbnail and the export of thumbnails
// to files. No menu item leads to the export; its handlers are bound by name.
#include "mainwindow/window1.h"

#include "browser/jobrunner.h"
#include "browser/thumbgrid.h"
#include "mainwindow/exportalljob.h"
#include "mainwindow/thumbclipboard.h"
#include "mainwindow/thumbexport.h"

bool Window1::GenClipboard()
{
    const ThumbGrid* g = grid();
    return g && ThumbClipboard::GenClipboard(g->items(), {g->pCidx(), g->pCidxFlg()});
}

void Window1::setExportUi(std::unique_ptr<ThumbExportUi> ui)
{
    exportUi_ = std::move(ui);
}

ThumbExportUi& Window1::exportUi()
{
    if (!exportUi_)
        exportUi_ = std::make_unique<DialogThumbExportUi>(this);
    return *exportUi_;
}

bool Window1::_FileExportExif_Action()
{
    ExportThumbNail(ThumbExport::ExifForm);
    return true;
}

bool Window1::_FileExportJpeg_Action()
{
    ExportThumbNail(ThumbExport::Jpeg);
    return true;
}

bool Window1::_FileExportSaveAs_Action()
{
    ExportThumbNail(ThumbExport::SaveAs);
    return true;
}

bool Window1::_FileExportJpegAll_Action()
{
    ExportThumbNailAll();
    return true;
}

void Window1::ExportThumbNail(int mode)
{
    const ThumbGrid* g = grid();
    // The worker owns the item list while it runs.
    if (!g || g->jobRunning())
        return;
    // A copy: a folder load may replace the list while a dialog is open.
    const ItemList items = g->items();
    ThumbExport(this, exportUi()).ExportThumbNail(mode, items, {g->pCidx(), g->pCidxFlg()});
}

void Window1::ExportThumbNailAll()
{
    ThumbGrid* g = grid();
    if (!g || g->jobRunning())
        return;
    std::unique_ptr<ExportAllJob> job = ThumbExport(this, exportUi()).ExportThumbNailAll(g->items());
    if (!job || g->jobRunning())
        return;
    if (!exportReportWired_) {
        exportReportWired_ = true;
        connect(g->jobRunner(), &JobRunner::finished, this, [this](WorkerJob* finished) {
            if (const auto* done = dynamic_cast<const ExportAllJob*>(finished))
                ThumbExport::reportFinished(*done, this);
        });
    }
    g->jobRunner()->start(std::move(job));
}
