// Opening, closing and the window's own events.
#include "mainwindow/window1.h"

#include "app/app.h"
#include "app/cautionalert.h"
#include "core/globals.h"
#include "core/preferences.h"
#include "app/menubar.h"
#include "mainwindow/geometry.h"
#include "platform/bridges.h"
#include "platform/standardfolders.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QTimer>
#include <QWindowStateChangeEvent>

#include <algorithm>

namespace {
// Stored numbers are wider than window coordinates; anything out of range
// counts as nothing stored.
int coordinate(long long stored)
{
    // For example, 0, -5 and 100001 all give 0, while 640 gives 640.
    return stored > 0 && stored <= 100000 ? int(stored) : 0;
}
} // namespace

// InitToolbar may set viewAppear_'s text, so AddMenuHandlers must have run first. InitVal creates
// the print object before InitOffScreen and InitList. AutoSelect runs only after the tree exists
// and mounts are followed.
void Window1::InitApp()
{
    InitScrollbar();
    InitToolbar();
    InitTabbarDisable();
    InitWinPos();
    InitVal();
    InitNoTN();
    InitOffScreen(false);
    InitList();
    RegistNotification();
    AutoSelect();
    timer3_->start();
}

void Window1::InitVal()
{
    // Out-of-range positions are clamped like any other.
    ResizeSeparatePos(int(std::clamp<long long>(gPref[prefSplitX], 0, 100000)));
    ResetPrefs(false);
    // Commands are first set for no selection, before the print object exists.
    SetBtnStat(0);
    SetBtnStatAll(false);
    hideProgress();
    InitPrintSetting();
    // The print object exists now; the print commands follow its state.
    SetBtnStat(currentInputs().selection);
    setWindowTitle(QStringLiteral("Kovara mini"));
    // The Window menu item starts checked without the diamond.
    if (QAction* item = MenuBar1::instance()->WinWindow1())
        Platform::gSetMenuOnStateImage(item, false);
}

void Window1::InitWinPos()
{
    // Each stored number passes through coordinate(), so a value out of range becomes 0.
    const Geometry::StoredFrame stored{coordinate(gPref[prefWinLeft]), coordinate(gPref[prefWinTop]),
                                       coordinate(gPref[prefWinWidth]),
                                       coordinate(gPref[prefWinHeight])};
    QList<QRect> screens;
    for (const QScreen* s : QGuiApplication::screens())
        screens << s->availableGeometry();
    // The layout is activated first, so minimumSizeHint reflects the laid-out controls.
    if (layout())
        layout()->activate();
    const Geometry::OpenFrame r =
        Geometry::restoredFrame(stored, size(), minimumSizeHint(), gBigSur, screens);
    resize(r.size);
    // The position is set only when restoredFrame supplies one; otherwise only the size changes.
    if (r.pos)
        setGeometry(QRect(*r.pos, r.size));
}

void Window1::Timer3_Action()
{
    // Nudges the size once the window is on screen, so every pane gets a
    // resize with its final geometry.
    resize(width() + 1, height());
    // The second resize undoes the one-pixel widening, so the size ends where it began.
    resize(width() - 1, height());
}

void Window1::closeEvent(QCloseEvent* event)
{
    // closed_ makes the saving run once, even if closeEvent arrives more than once.
    if (!closed_) {
        closed_ = true;
        Event_CancelClose();
    }
    event->accept();
}

void Window1::Event_CancelClose()
{
    // The worker must be gone before anything it might touch is stored.
    emit closing();
    // A maximised, minimised or full-screen window stores its normalGeometry, so the next open
    // restores the normal frame.
    const bool normal = !(isMaximized() || isMinimized() || isFullScreen());
    const QRect frame = normal ? geometry() : normalGeometry();
    Preferences& prefs = Preferences::instance();
    prefs.setValue(prefWinLeft, frame.left());
    // With gBigSur set, 18 is added to the stored top.
    prefs.setValue(prefWinTop, frame.top() + (gBigSur ? 18 : 0));
    prefs.setValue(prefWinWidth, frame.width());
    prefs.setValue(prefWinHeight, frame.height());
    prefs.setValue(prefSplitX, splitX_);
    // A settings folder deleted while the application ran is made again
    // before anything is written into it, the page setup included.
    QDir().mkpath(Platform::preferencesFolder());
    // lost collects the names of the settings that could not be saved; the preferences' name goes
    // first.
    QStringList lost;
    if (!ClosePrintSetting())
        lost << QStringLiteral("用紙設定");
    UnmountCam();
    // The toolbar layout is written here only when an earlier save failed and left toolbarUnsaved_
    // set.
    if (toolbarUnsaved_ && !saveToolbarLayout())
        lost << QStringLiteral("ツールバーの配置");
    if (App* app = App::instance(); app && !app->CloseApp())
        lost.prepend(QStringLiteral("環境設定"));
    reportLostSettings(lost);
}

void Window1::reportLostSettings(const QStringList& lost) const
{
    // When nothing was lost, no dialog appears.
    if (lost.isEmpty())
        return;
    QStringList quoted;
    for (const QString& name : lost)
        quoted << QStringLiteral("「%1」").arg(name);
    Globals::gCautionDlg1(
        nullptr, QStringLiteral("%1を保存できませんでした。").arg(quoted.join(u'、')),
        QStringLiteral("設定フォルダ（%1）に書き込めません。ディスクの空きが足りないか、"
                       "書き込みが許されていません。前回保存した内容はそのまま残ります。")
            .arg(QDir::toNativeSeparators(Platform::preferencesFolder())));
}

void Window1::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange) {
        if (isActiveWindow())
            Event_Activate();
        else
            Event_Deactivate();
    } else if (event->type() == QEvent::WindowStateChange) {
        const auto* change = static_cast<QWindowStateChangeEvent*>(event);
        // Minimising is checked first. Leaving the minimised state counts as a restore even when
        // the new state is maximised.
        if (windowState() & Qt::WindowMinimized)
            Event_Minimize();
        else if (change->oldState() & Qt::WindowMinimized)
            Event_Restore();
        else if (windowState() & Qt::WindowMaximized)
            Event_Maximize();
    }
    QMainWindow::changeEvent(event);
}

void Window1::Event_Activate()
{
    pActive = true;
}

void Window1::Event_Deactivate()
{
    pActive = false;
}

void Window1::Event_Minimize()
{
    pMinimize = true;
    if (QAction* item = MenuBar1::instance()->WinWindow1())
        Platform::gSetMenuOnStateImage(item, true);
}

void Window1::Event_Restore()
{
    // A restore without an earlier minimise changes nothing.
    if (!pMinimize)
        return;
    pMinimize = false;
    if (QAction* item = MenuBar1::instance()->WinWindow1())
        Platform::gSetMenuOnStateImage(item, false);
}

void Window1::Event_Maximize()
{
    // Maximising clears pMinimize but leaves the menu item's icon as it is.
    pMinimize = false;
}
