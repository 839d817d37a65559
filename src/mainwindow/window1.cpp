/*
 * Builds the main window's widgets and places them by absolute geometry: empty named areas for the
 * tree and the grid, plus a splitter, a scroll bar and the progress controls. applyLayout places
 * them all from the content size and the splitter position on every resize of the content widget
 * and after each accepted splitter move. A file-level pointer holds the single window for instance
 * and existing. Controls are created before the controllers and the menu handlers. Preference
 * changes go through ResetPrefs, which recolours the panes and rebuilds the list when the volume
 * mode changed.
 */
#include "mainwindow/window1.h"

#include "app/app.h"
#include "core/conversions.h"
#include "core/globals.h"
#include "core/preferences.h"
#include "app/menubar.h"
#include "mainwindow/geometry.h"
#include "mainwindow/scrollbarbgcolor.h"
#include "mainwindow/thumbexport.h"
#include "mainwindow/toolbarcustomizedialog.h"
#include "mainwindow/splitterhandle.h"
#include "mainwindow/window1layout.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// QPointer clears itself when the window is deleted, so instance() makes a new window after a
// close.
QPointer<Window1> gWindow1;

void fillWith(QWidget* w, int colour)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, Globals::gClrItoC(colour));
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

QWidget* makeArea(QWidget* parent, const char* name)
{
    auto* area = new QWidget(parent);
    area->setObjectName(QString::fromLatin1(name));
    auto* box = new QVBoxLayout(area);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    return area;
}

void putInto(QWidget* area, QPointer<QWidget>& slot, QWidget* widget)
{
    // The old widget is deleted later, not at once, so code still running on it can finish first.
    if (slot)
        slot->deleteLater();
    slot = widget;
    if (widget)
        area->layout()->addWidget(widget);
}
} // namespace

Window1::Window1(QWidget* parent) : QMainWindow(parent)
{
    gWindow1 = this;
    // With this attribute, closing deletes the window, which also empties gWindow1.
    setAttribute(Qt::WA_DeleteOnClose);
    Layout();
    CreateControls();
    CreateControllers();
    AddMenuHandlers();
    if (App* app = App::instance())
        app->setMainWindow(this);
    // InitApp runs after the window has been registered with App.
    InitApp();
    // A save of the preferences shows at once.
    connect(&Preferences::instance(), &Preferences::changed, this, &Window1::followPreferences);
}

Window1::~Window1() = default;

Window1* Window1::instance()
{
    if (!gWindow1)
        new Window1();   // owns itself: deleted when it closes
    return gWindow1;
}

Window1* Window1::existing()
{
    return gWindow1;
}

void Window1::Layout()
{
    setObjectName(QStringLiteral("Window1"));
    central_ = new QWidget(this);
    central_->setObjectName(QStringLiteral("content"));
    central_->setMinimumSize(kWindow1ContentSize);
    // The filter redoes the layout on each resize of the content widget, because no layout manager
    // places the children.
    central_->installEventFilter(this);
    setCentralWidget(central_);
    // The height adds the menu bar so that the content area gets its full kWindow1ContentSize.
    resize(kWindow1ContentSize.width(), kWindow1ContentSize.height() + menuBar()->sizeHint().height());
    MenuBar1::instance()->install(menuBar());
}

void Window1::CreateControls()
{
    gridArea_ = makeArea(central_, "Canvas1");
    splitter_ = new SplitterHandle(central_);
    connect(splitter_, &SplitterHandle::dragged, this, &Window1::onSplitterDragged);

    scrollBar_ = new QScrollBar(Qt::Vertical, central_);
    scrollBar_->setObjectName(QStringLiteral("ScrollBarV"));
    scrollBar_->setRange(0, 100);
    scrollBar_->setSingleStep(10);
    scrollBar_->setPageStep(20);
    scrollBar_->setTracking(true);
    // Nothing to scroll until the grid has content taller than itself.
    scrollBar_->setEnabled(false);

    treeArea_ = makeArea(central_, "FolderList");

    QFont small = font();
    small.setPixelSize(10);
    progressLabel_ = new QLabel(QStringLiteral("書き出し中..."), central_);
    progressLabel_->setObjectName(QStringLiteral("StaticText1"));
    progressLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    progressLabel_->setTextFormat(Qt::PlainText);
    progressLabel_->setFont(small);

    progressBar_ = new QProgressBar(central_);
    progressBar_->setObjectName(QStringLiteral("ProgressBar1"));
    progressBar_->setRange(0, 100);
    progressBar_->setValue(0);
    progressBar_->setTextVisible(false);

    stopButton_ = new QPushButton(QStringLiteral("中止"), central_);
    stopButton_->setObjectName(QStringLiteral("PushButton1"));
    stopButton_->setFont(small);
    connect(stopButton_, &QPushButton::clicked, this, &Window1::PushButton1_Action);

    timer3_ = new QTimer(this);
    timer3_->setObjectName(QStringLiteral("Timer3"));
    timer3_->setSingleShot(true);
    timer3_->setInterval(200);
    connect(timer3_, &QTimer::timeout, this, &Window1::Timer3_Action);

    // This is the first placement, made once every control exists, since applyLayout touches all
    // of them.
    applyLayout();
}

QWidget* Window1::Canvas1() const
{
    // Until installGrid is called, this returns the empty area itself.
    return grid_ ? grid_.data() : gridArea_;
}

QWidget* Window1::Canvas2() const
{
    return splitter_;
}

QWidget* Window1::FolderList() const
{
    return tree_ ? tree_.data() : treeArea_;
}

void Window1::installFolderTree(QWidget* tree)
{
    putInto(treeArea_, tree_, tree);
    if (listScrollStyle_)
        listScrollStyle_->applyTo(qobject_cast<QAbstractScrollArea*>(tree));
}

void Window1::installGrid(QWidget* grid)
{
    putInto(gridArea_, grid_, grid);
}

void Window1::applyLayout()
{
    // A window narrower than its boundary (a stored position far outside,
    // a screen smaller than the stored frame) keeps the grid within the
    // limits a drag has, instead of squeezing it to nothing.
    splitX_ = Geometry::clampSplitter(splitX_, width(), kScrollBarWidth);
    const Window1Layout l = window1Layout(central_->size(), splitX_);
    treeArea_->setGeometry(l.folderList);
    splitter_->setGeometry(l.splitter);
    gridArea_->setGeometry(l.grid);
    scrollBar_->setGeometry(l.scrollBar);
    progressLabel_->setGeometry(l.progressLabel);
    progressBar_->setGeometry(l.progressBar);
    stopButton_->setGeometry(l.stopButton);
    // The splitter lies over the panes' touching edges.
    splitter_->raise();
    // The scroll bar is raised after the splitter, so it stays on top of both.
    scrollBar_->raise();
}

bool Window1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == central_ && event->type() == QEvent::Resize)
        applyLayout();
    // Events go on to the base class, so the resize still reaches the content widget.
    return QMainWindow::eventFilter(watched, event);
}

void Window1::ResizeSeparatePos(int x)
{
    const auto placed = Geometry::splitterLayout(x, splitX_, width(), kScrollBarWidth);
    // When splitterLayout refuses the position, the split and the layout stay as they were.
    if (!placed)
        return;
    splitX_ = placed->gridLeft;
    applyLayout();
}

void Window1::onSplitterDragged(int windowX)
{
    // Drags the check rejects are dropped before ResizeSeparatePos sees them.
    if (!Geometry::splitterDragAccepted(windowX, width(), kScrollBarWidth))
        return;
    ResizeSeparatePos(windowX);
}

void Window1::PushButton1_Action()
{
    emit stopClicked();
}

void Window1::showProgress(const QString& caption, int maximum)
{
    progressLabel_->setText(caption);
    setProgressMaximum(maximum);
    // Each new run starts from an empty bar.
    progressBar_->setValue(0);
    progressLabel_->show();
    progressBar_->show();
    stopButton_->show();
}

void Window1::setProgressMaximum(int maximum)
{
    // Qt draws a range of 0 .. 0 as a moving "busy" bar; an empty folder is
    // no work going on.
    progressBar_->setRange(0, std::max(maximum, 1));
}

void Window1::hideProgress()
{
    progressLabel_->hide();
    progressBar_->hide();
    stopButton_->hide();
}

void Window1::followPreferences()
{
    // Compares with the volume mode last applied. ResetPrefs then stores the new mode, so a later
    // change signal with the same mode rebuilds nothing.
    ResetPrefs(Preferences::instance().value(prefVolumeMode) != volumeMode_);
}

void Window1::ResetPrefs(bool volumeModeChanged)
{
    const Preferences& prefs = Preferences::instance();
    // Only the low 24 bits are kept; for example, 0x12FFAA00 becomes 0xFFAA00, so higher bits
    // never reach gClrItoC.
    pBkClr = int(prefs.value(prefBkClr) & 0xFFFFFF);
    pSeClr = int(prefs.value(prefSeClr) & 0xFFFFFF);
    pGxClr = int(prefs.value(prefGxClr) & 0xFFFFFF);
    pLsClr = int(prefs.value(prefLsClr) & 0xFFFFFF);
    volumeMode_ = prefs.value(prefVolumeMode);
    fillWith(gridArea_, pBkClr);
    fillWith(treeArea_, pLsClr);
    if (gridScrollStyle_)
        gridScrollStyle_->setColour(pBkClr);
    if (listScrollStyle_)
        listScrollStyle_->setColour(pLsClr);
    // Canvas1 is the installed grid when there is one, else the area, so the repaint reaches
    // whichever widget shows the background.
    Canvas1()->update();
    scrollBar_->update();
    if (volumeModeChanged)
        RemakeList();
    // Emitted after the recolouring and any rebuild, so listeners read the new values.
    emit prefsChanged(volumeModeChanged);
}
