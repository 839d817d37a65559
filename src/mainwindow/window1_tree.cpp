// The folder tree's steps of the open and close sequences.
#include "mainwindow/window1.h"

#include "core/globals.h"
#include "browser/foldertree.h"
#include "browser/foldertreecontroller.h"
#include "browser/foldertreehost.h"

void Window1::InitList()
{
    // Only the first call creates the host, hooks its colours and forwards the tree controller's
    // folder events as the window's own signals. Every call re-runs the controller's InitList.
    if (!treeHost_) {
        FolderTreeHost* host = FolderTreeHost::create(this);
        treeHost_ = host;
        host->applyColours(pGxClr, pLsClr);
        connect(this, &Window1::prefsChanged, host,
                [this, host] { host->applyColours(pGxClr, pLsClr); });
        connect(&host->controller(), &FolderTreeController::folderChosen, this,
                &Window1::folderChosen);
        connect(&host->controller(), &FolderTreeController::folderCleared, this,
                &Window1::folderCleared);
        installFolderTree(&host->tree());
    }
    treeHost_->controller().InitList();
}

void Window1::RegistNotification()
{
    // Without a host, mounts are not followed.
    if (treeHost_)
        treeHost_->followMounts();
}

void Window1::AutoSelect()
{
    if (treeHost_)
        treeHost_->controller().AutoSelect();
}

void Window1::RemakeList()
{
    if (treeHost_)
        treeHost_->controller().RemakeList();
}

void Window1::UnmountCam()
{
    if (treeHost_)
        treeHost_->controller().UnmountCam();
}
