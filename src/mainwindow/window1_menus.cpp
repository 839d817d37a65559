// The window's menu commands and the enabling of every shared command.
#include "mainwindow/window1.h"

#include "browser/thumbgrid.h"

#include "app/app.h"
#include "app/menubar.h"
#include "mainwindow/geometry.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QToolBar>

namespace {
QAction* barItem(const char* name)
{
    return MenuBar1::instance()->item(QString::fromLatin1(name));
}
} // namespace

void Window1::AddMenuHandlers()
{
    MenuBar1* bar = MenuBar1::instance();
    auto bind = [this, bar](const char* name, std::function<bool()> handler) {
        bar->addHandler(QString::fromLatin1(name), this, std::move(handler));
    };
    bind("EditCopy", [this] { return GenClipboard(); });
    bind("EditCopy2", [this] { return GenClipboard(); });
    bind("EditSelectAll", [this] { SelectAll(); return true; });
    bind("FileExportExif", [this] { return _FileExportExif_Action(); });
    bind("FileExportJpeg", [this] { return _FileExportJpeg_Action(); });
    bind("FileExportSaveAs", [this] { return _FileExportSaveAs_Action(); });
    bind("FileExportJpegAll", [this] { return _FileExportJpegAll_Action(); });
    bind("ThmbL", [this] {
        if (currentInputs().selection > 0)
            RotateImageL();
        return true;
    });
    bind("ThmbR", [this] {
        if (currentInputs().selection > 0)
            RotateImageR();
        return true;
    });
    bind("WinBringAllFront", [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && !w->isMinimized())
                w->raise();
        return true;
    });
    bind("WinCollapse", [this] { showMinimized(); return true; });
    bind("WinZoom", [this] {
        isMaximized() ? showNormal() : showMaximized();
        return true;
    });
    bind("ViewAppear", [this] { ToggleToolbar(); return true; });
    bind("ViewCustomize", [this] { CustomizeToolbar(); return true; });
    bind("ViewReload", [this] { InitList(); return true; });
    bind("WinReset", [this] { ResetWinGeo(); return true; });
    bind("FilePageSetup", [this] { PrintSetup(); return true; });
    bind("FilePrintSetup", [this] { ShowPanel(); return true; });
    bind("FilePrint", [this] { PrintImage(); return true; });
    // The print-list items run what the toolbar's add and remove items run.
    bind("ThmbAdd", [this] { AddPrintItem(); return true; });
    bind("ThmbRemove", [this] { RemovePrintItem(); return true; });
    connect(exifInfo_, &QAction::triggered, this, [this] {
        if (const ThumbGrid* g = grid())
            SelFileExifGPS(g->pCidx());
    });

    if (QMenu* win = bar->menu(QStringLiteral("Win")))
        connect(win, &QMenu::aboutToShow, this, [this] {
            if (QAction* reset = barItem("WinReset"))
                reset->setVisible(ResetWinGeoVisible());
        });
    if (QAction* reset = barItem("WinReset"))
        reset->setVisible(false);
}

QAction* Window1::menuAction(const QString& itemName) const
{
    return MenuBar1::instance()->item(itemName);
}

QAction* Window1::toolbarAction(int tag) const
{
    switch (tag) {
    case 601: return barItem("FilePageSetup");
    case 602: return barItem("ThmbL");
    case 603: return barItem("ThmbR");
    case 604: return exifInfo_;
    case 605: return barItem("ThmbAdd");
    case 606: return barItem("ThmbRemove");
    case 607: return barItem("FilePrintSetup");
    case 608: return barItem("FilePrint");
    case 609: return barItem("EditPref");
    case 610: return barItem("ViewReload");
    default: return nullptr;
    }
}

void Window1::setStateSource(StateSource source)
{
    stateSource_ = std::move(source);
    SetBtnStat(currentInputs().selection);
}

CommandInputs Window1::currentInputs() const
{
    return stateSource_ ? stateSource_() : CommandInputs{};
}

void Window1::SetBtnStat(int selection)
{
    CommandInputs in = currentInputs();
    in.selection = selection;
    applyStates(commandStates(in));
}

void Window1::applyStates(const CommandStates& s)
{
    states_ = s;
    auto set = [](QAction* a, bool on) {
        if (a)
            a->setEnabled(on);
    };
    set(barItem("FilePageSetup"), s.pageSetup);
    set(barItem("FilePrintSetup"), s.printSetup);
    set(barItem("FilePrint"), s.print);
    set(barItem("ThmbAdd"), s.addToPrintList);
    set(barItem("ThmbRemove"), s.removeFromPrintList);
    set(barItem("EditSelectAll"), s.selectAll);
    set(barItem("ThmbL"), s.rotate);
    set(barItem("ThmbR"), s.rotate);
    set(barItem("EditCopy"), s.copy);
    set(barItem("EditCopy2"), s.copy);
    set(barItem("EditPref"), s.preferences);
    set(barItem("ViewReload"), s.reload);
    set(exifInfo_, s.exifInfo);
}

void Window1::AddPrintItem()
{
    PrintListAdd();
    SetBtnStat(currentInputs().selection);
    Canvas1()->update();
}

void Window1::RemovePrintItem()
{
    PrintListRemove();
    Canvas1()->update();
}

bool Window1::GetWindowToolbarVisible() const
{
    const QToolBar* bar = findChild<QToolBar*>(QStringLiteral("MySampleToolbar"));
    return bar && bar->isVisible();
}

void Window1::ToggleToolbar()
{
    if (QToolBar* bar = findChild<QToolBar*>(QStringLiteral("MySampleToolbar")))
        bar->setVisible(!bar->isVisible());
    if (QAction* item = barItem("ViewAppear"))
        item->setText(GetWindowToolbarVisible() ? QStringLiteral("ツールバーを隠す")
                                                : QStringLiteral("ツールバーを表示"));
}

bool Window1::ResetWinGeoVisible() const
{
    return Geometry::resetCommandVisible(
        isFullScreen(), isMaximized(),
        QGuiApplication::queryKeyboardModifiers().testFlag(Qt::AltModifier));
}

void Window1::ResetWinGeo()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const int chrome = geometry().top() - frameGeometry().top();
    const QPoint content =
        Geometry::resetPosition(screen->availableGeometry(), screen->geometry(), chrome);
    move(content.x(), content.y() - chrome);
}
