// The window's toolbar, its customisation and the colouring of the panes'
// scroll bars.
#include "mainwindow/window1.h"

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
    toolbar_ = new CocoaToolBar(this, [this](int tag) { return toolbarAction(tag); });
    const ToolbarLayout layout = toolbarStore().load().value_or(ToolbarLayoutStore::defaults());
    toolbar_->applyLayout(layout.identifiers);
    toolbarShown_ = layout.visible;
    toolbar_->setVisible(layout.visible);
    if (!layout.visible)
        viewAppear_->setText(QStringLiteral("ツールバーを表示"));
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

bool Window1::saveToolbarLayout()
{
    toolbarUnsaved_ = !toolbarStore().save({toolbar_->layoutIdentifiers(), toolbarShown_});
    return !toolbarUnsaved_;
}
