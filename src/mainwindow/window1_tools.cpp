// The window's toolbar, its customisation and the colouring of the panes'
// scroll bars.
#include "mainwindow/window1.h"

#include "browser/thumbgrid.h"

#include "app/app.h"
#include "core/globals.h"
#include "mainwindow/cocoatoolbar.h"
#include "mainwindow/scrollbarbgcolor.h"
#include "mainwindow/toolbarcustomizedialog.h"
#include "mainwindow/toolbarlayoutstore.h"
#include "platform/standardfolders.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QScrollBar>

namespace {
ToolbarLayoutStore toolbarStore()
{
    return ToolbarLayoutStore(Platform::preferencesFolder());
}
} // namespace

void Window1::InitScrollbar()
{
    // ResetPrefs gives them the panes' colours and follows every change.
    gridScrollStyle_ = new ScrollbarBGcolor(pBkClr, this);
    listScrollStyle_ = new ScrollbarBGcolor(pLsClr, this);
    gridScrollStyle_->applyTo(scrollBar_);
    listScrollStyle_->applyTo(qobject_cast<QAbstractScrollArea*>(FolderList()));
}

void Window1::InitToolbar()
{
    toolbar_ = new CocoaToolBar(
        this, [this](int tag) { return toolbarAction(tag); },
        [this](int tag) { ToolbarItemClicked(tag); });
    const ToolbarLayout layout = toolbarStore().load().value_or(ToolbarLayoutStore::defaults());
    toolbar_->applyLayout(layout.identifiers);
    toolbarShown_ = layout.visible;
    toolbar_->setVisible(layout.visible);
    if (!layout.visible) {
        if (QAction* item = menuAction(QStringLiteral("ViewAppear")))
            item->setText(QStringLiteral("ツールバーを表示"));
    }
    // Hiding the window hides the toolbar too; only the user's choice counts.
    connect(toolbar_, &QToolBar::visibilityChanged, this, [this] {
        if (toolbar_->isHidden() == !toolbarShown_)
            return;
        toolbarShown_ = !toolbar_->isHidden();
        saveToolbarLayout();
    });
}

void Window1::InitTabbarDisable()
{
    // Linux desktops do not group application windows into tabs.
}

void Window1::ToolbarItemClicked(int tag)
{
    // Reached only by items whose command has no shared action of its own.
    switch (tag) {
    case 601: PrintSetup(); break;
    case 602: if (currentInputs().selection > 0) RotateImageL(); break;
    case 603: if (currentInputs().selection > 0) RotateImageR(); break;
    case 604: if (const ThumbGrid* g = grid()) SelFileExifGPS(g->pCidx()); break;
    case 605: AddPrintItem(); break;
    case 606: RemovePrintItem(); break;
    case 607: ShowPanel(); break;
    case 608: PrintImage(); break;
    case 609: if (App* app = App::instance()) app->ShowPrefDlg(); break;
    case 610: InitList(); break;
    default: break;
    }
}

void Window1::CustomizeToolbar()
{
    if (!toolbar_)
        return;
    if (!customizer_)
        customizer_ = std::make_unique<DialogToolbarCustomizer>();
    const auto chosen = customizer_->customize(this, toolbar_->layoutIdentifiers());
    if (!chosen)
        return;
    toolbar_->applyLayout(*chosen);
    saveToolbarLayout();
}

void Window1::setToolbarCustomizer(std::unique_ptr<ToolbarCustomizer> customizer)
{
    customizer_ = std::move(customizer);
}

void Window1::saveToolbarLayout() const
{
    toolbarStore().save({toolbar_->layoutIdentifiers(), toolbarShown_});
}
