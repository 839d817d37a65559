// The window's menu commands and the enabling of every shared command.
#include "mainwindow/window1.h"

#include "app/commandbinding.h"
#include "app/menubar.h"
#include "mainwindow/browsercontroller.h"
#include "mainwindow/exifcontroller.h"
#include "mainwindow/prefscontroller.h"
#include "mainwindow/printcontroller.h"
#include "mainwindow/geometry.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QToolBar>

QAction* Window1::ownCommand(const char* menuItem, std::function<void()> command)
{
    // The menu item name is converted from Latin-1 and passed, with the command, to
    // Commands::create.
    return Commands::create(QString::fromLatin1(menuItem), this, this, std::move(command));
}

// The window's own commands; the features' commands are made by their
// controllers (CreateControllers).
void Window1::AddMenuHandlers()
{
    viewAppear_ = ownCommand("ViewAppear", [this] { ToggleToolbar(); });
    viewCustomize_ = ownCommand("ViewCustomize", [this] { CustomizeToolbar(); });
    winCollapse_ = ownCommand("WinCollapse", [this] { showMinimized(); });
    winZoom_ = ownCommand("WinZoom", [this] { ToggleZoom(); });
    winReset_ = ownCommand("WinReset", [this] { ResetWinGeo(); });
    winBringAllFront_ = ownCommand("WinBringAllFront", [] { BringAllToFront(); });
    // Reset starts hidden. It is shown or hidden again each time the Win menu is about to open, as
    // ResetWinGeoVisible decides.
    winReset_->setVisible(false);
    if (QMenu* win = MenuBar1::instance()->menu(QStringLiteral("Win")))
        connect(win, &QMenu::aboutToShow, this, [this] { winReset_->setVisible(ResetWinGeoVisible()); });
}

QAction* Window1::menuAction(const QString& itemName) const
{
    return MenuBar1::instance()->item(itemName);
}

// The one table of the toolbar's tags.
QAction* Window1::toolbarAction(int tag) const
{
    // Any unknown tag gives nullptr, which ToolbarItemClicked ignores and CocoaToolBar receives
    // through its lookup callback.
    switch (tag) {
    case 601: return print_->pageSetupAction();
    case 602: return browser_->rotateLeftAction();
    case 603: return browser_->rotateRightAction();
    case 604: return exif_->exifInfoAction();
    case 605: return print_->addAction();
    case 606: return print_->removeAction();
    case 607: return print_->printSetupAction();
    case 608: return print_->printAction();
    case 609: return prefs_->preferencesAction();
    case 610: return browser_->reloadAction();
    default: return nullptr;
    }
}

void Window1::ToolbarItemClicked(int tag)
{
    if (QAction* action = toolbarAction(tag))
        action->trigger();
}

void Window1::setStateSource(StateSource source)
{
    stateSource_ = std::move(source);
    // Replacing the source re-evaluates the commands immediately, so the enabled states never lag
    // behind the new source.
    SetBtnStat(currentInputs().selection);
}

CommandInputs Window1::currentInputs() const
{
    // Falls back to featureInputs when no source has been set.
    return stateSource_ ? stateSource_() : featureInputs();
}

void Window1::SetBtnStat(int selection)
{
    // Every input comes from the current source except selection, which the caller's value
    // overrides (for example, the value carried by ThumbGrid::selectionChanged).
    CommandInputs in = currentInputs();
    in.selection = selection;
    applyStates(commandStates(in));
}

void Window1::applyStates(const CommandStates& s)
{
    // The states are stored before they are applied. Copy and copy2 share s.copy, and rotate left
    // and right share s.rotate.
    states_ = s;
    print_->pageSetupAction()->setEnabled(s.pageSetup);
    print_->printSetupAction()->setEnabled(s.printSetup);
    print_->printAction()->setEnabled(s.print);
    print_->addAction()->setEnabled(s.addToPrintList);
    print_->removeAction()->setEnabled(s.removeFromPrintList);
    browser_->selectAllAction()->setEnabled(s.selectAll);
    browser_->rotateLeftAction()->setEnabled(s.rotate);
    browser_->rotateRightAction()->setEnabled(s.rotate);
    browser_->copyAction()->setEnabled(s.copy);
    browser_->copy2Action()->setEnabled(s.copy);
    browser_->reloadAction()->setEnabled(s.reload);
    prefs_->preferencesAction()->setEnabled(s.preferences);
    exif_->exifInfoAction()->setEnabled(s.exifInfo);
}

bool Window1::GetWindowToolbarVisible() const
{
    const QToolBar* bar = findChild<QToolBar*>(QStringLiteral("MySampleToolbar"));
    return bar && bar->isVisible();
}

void Window1::ToggleToolbar()
{
    // The label is set from the visibility after the toggle. With no toolbar of that name,
    // GetWindowToolbarVisible is false and the label offers to show it.
    if (QToolBar* bar = findChild<QToolBar*>(QStringLiteral("MySampleToolbar")))
        bar->setVisible(!bar->isVisible());
    viewAppear_->setText(GetWindowToolbarVisible() ? QStringLiteral("ツールバーを隠す")
                                                   : QStringLiteral("ツールバーを表示"));
}

bool Window1::ResetWinGeoVisible() const
{
    // The Alt key's state is read at the moment of the call, that is, when the Win menu opens.
    return Geometry::resetCommandVisible(
        isFullScreen(), isMaximized(),
        QGuiApplication::queryKeyboardModifiers().testFlag(Qt::AltModifier));
}

void Window1::BringAllToFront()
{
    // Only windows that are visible and not minimised are raised.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !w->isMinimized())
            w->raise();
}

void Window1::ToggleZoom()
{
    isMaximized() ? showNormal() : showMaximized();
}

void Window1::ResetWinGeo()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // chrome is the height between the frame's top and the client area's top, i.e. the title bar.
    const int chrome = geometry().top() - frameGeometry().top();
    const QPoint content =
        Geometry::resetPosition(screen->availableGeometry(), screen->geometry(), chrome);
    // resetPosition answers in content coordinates, and move places the frame, so chrome is
    // subtracted from y.
    move(content.x(), content.y() - chrome);
}
