#include "browser/thumbgrid.h"

#include "core/conversions.h"
#include "core/globals.h"
#include "browser/folderloadjob.h"
#include "browser/gridlayout.h"
#include "browser/gridselection.h"
#include "exif/rotateimage.h"
#include "print/printsetting.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>

ThumbGrid::ThumbGrid(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    timer1_.setInterval(1000);
    connect(&timer1_, &QTimer::timeout, this, &ThumbGrid::Timer1_Action);
    timer1_.start();
    connect(&runner_, &JobRunner::finished, this, &ThumbGrid::onJobFinished);
    InitOffScreen(false);
}

ThumbGrid::~ThumbGrid()
{
    runner_.cancel();
}

void ThumbGrid::setScrollBar(QScrollBar* bar)
{
    if (bar_) {
        disconnect(bar_, nullptr, this, nullptr);
        bar_->removeEventFilter(this);
    }
    bar_ = bar;
    if (bar_) {
        bar_->installEventFilter(this);
        bar_->setMinimum(0);
        bar_->setSingleStep(GridLayout::kLineStep);
        bar_->setTracking(true);
        connect(bar_, &QScrollBar::valueChanged, this, &ThumbGrid::onScroll);
    }
    InitOffScreen(true);
}

void ThumbGrid::setPrintSetting(PrintSetting* print)
{
    print_ = print;
    update();
}

void ThumbGrid::setColours(qint64 background, qint64 selection)
{
    bkClr_ = background;
    seClr_ = selection;
    update();
}

void ThumbGrid::setShowExtension(bool show)
{
    showExtension_ = show;
    update();
}

void ThumbGrid::setBadge(const QImage& badge)
{
    badge_ = badge;
    update();
}

GridStyle ThumbGrid::style() const
{
    GridStyle s;
    s.background = Globals::gClrItoC(bkClr_);
    s.selection = Globals::gClrItoC(seClr_);
    s.font = GridPainter::labelFont();
    s.showExtension = showExtension_;
    s.badge = badge_;
    return s;
}

// ---- loading ----

void ThumbGrid::SelFolder1(const QString& path)
{
    const QFileInfo fi(path);
    if (path.isEmpty() || !fi.exists() || !fi.isDir())
        return;
    runner_.start(std::make_unique<FolderLoadJob>(fi.absoluteFilePath(), ScanSettings::fromPreferences()));
    update();
}

void ThumbGrid::onJobFinished(WorkerJob* job)
{
    auto* load = dynamic_cast<FolderLoadJob*>(job);
    if (!load)
        return;
    items_ = load->takeItems();
    // The list is new, so nothing in it is selected.
    const bool hadSelection = sel_.flg != 0;
    sel_ = {};
    InitOffScreen(false);
    update();
    if (hadSelection)
        emit selectionChanged(0);
    emit loadFinished(!items_.empty());
}

void ThumbGrid::SelFolderClr()
{
    runner_.cancel();
    items_.clear();
    InitOffScreen(false);
    update();
    emit loadFinished(false);
}

// ---- layout and scrolling ----

void ThumbGrid::ResizeTBC()
{
    if (jobRunning())
        return;
    InitOffScreen(true);
}

void ThumbGrid::InitOffScreen(bool keep)
{
    contentH_ = GridLayout::layoutAll(items_, width());
    const GridLayout::ScrollRange r = GridLayout::scrollRange(contentH_, height());
    if (!r.enabled)
        scrY_ = 0;
    if (!bar_)
        return;
    const QSignalBlocker block(bar_);
    bar_->setEnabled(r.enabled);
    bar_->setMaximum(r.maximum);
    bar_->setPageStep(std::max(r.pageStep, 1));
    if (!keep)
        bar_->setValue(0);
    scrY_ = r.enabled ? bar_->value() : 0;
}

void ThumbGrid::onScroll(int value)
{
    scrY_ = value;
    if (!items_.empty())
        update();
}

void ThumbGrid::resizeEvent(QResizeEvent*)
{
    ResizeTBC();
}

void ThumbGrid::wheelEvent(QWheelEvent* e)
{
    wheelSteps(e);
    e->ignore();
}

// The wheel over the scroll bar moves the grid by the same steps as over the grid.
bool ThumbGrid::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == bar_ && e->type() == QEvent::Wheel) {
        wheelSteps(static_cast<QWheelEvent*>(e));
        return true;
    }
    return QWidget::eventFilter(watched, e);
}

void ThumbGrid::wheelSteps(QWheelEvent* e)
{
    if (!bar_ || !bar_->isEnabled())
        return;
    // One notch of the wheel is one line step of the scroll bar.
    const int steps = -e->angleDelta().y() / 120;
    bar_->setValue(GridLayout::wheelValue(bar_->value(), bar_->maximum(), steps));
}

// ---- painting ----

void ThumbGrid::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const GridStyle s = style();
    p.fillRect(rect(), s.background);
    if (jobRunning())
        return;
    const QSet<QString> listed = print_ ? print_->listedPaths() : QSet<QString>();
    GridPainter::paint(p, items_, s, listed, scrY_, height());
}

// ---- selection ----

void ThumbGrid::mousePressEvent(QMouseEvent* e)
{
    if (jobRunning())
        return;
    const QPoint pt = e->position().toPoint() + QPoint(0, scrY_);
    // A contextual click inside the selection keeps it for the menu.
    const bool contextual = pCMflg_ || e->button() == Qt::RightButton;
    pCMflg_ = false;
    if (contextual && GridSelection::ItemClickInside(items_, pt.x(), pt.y()))
        return;
    const bool shift = QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier)
                       || e->modifiers().testFlag(Qt::ShiftModifier);
    sel_.flg = GridSelection::ItemNoGet(items_, sel_, pt.x(), pt.y(), shift);
    emit selectionChanged(sel_.flg);
    update();
}

void ThumbGrid::SelectAll()
{
    if (jobRunning())
        return;
    GridSelection::SelectAll(items_, sel_);
    update();
    emit selectionChanged(sel_.flg);
}

void ThumbGrid::ItemUnselect()
{
    GridSelection::ItemUnselect(items_, sel_);
    emit selectionChanged(0);
}

int ThumbGrid::GetPrintStat() const
{
    const PrintSetting* print = print_;
    return GridSelection::GetPrintStat(items_, [print](const QString& path) {
        return print && print->GetPrintItem(path) >= 0;
    });
}

// ---- quarter turns ----

void ThumbGrid::rotate(bool left)
{
    if (jobRunning() || sel_.flg <= 0)
        return;
    const auto turn = [left](ItemRecord& r) {
        if (r.pict.isNull())
            return;
        r.pict = Globals::gRotateImage(r.pict, left ? 3 : 1);
        r.rot = GridSelection::RotateImageCnt(r.rot, left ? -1 : 1);
        std::swap(r.w, r.h);
    };
    if (sel_.flg == 1) {
        if (sel_.cidx >= 0 && sel_.cidx < pCIcnt())
            turn(items_[static_cast<size_t>(sel_.cidx)]);
    } else {
        for (ItemRecord& r : items_) {
            if (r.selected)
                turn(r);
        }
    }
    ResizeTBC();
    update();
}

void ThumbGrid::RotateImageL()
{
    rotate(true);
}

void ThumbGrid::RotateImageR()
{
    rotate(false);
}

// ---- print list ----

void ThumbGrid::AddPrintItem()
{
    if (jobRunning() || !print_)
        return;
    print_->AddPrintItem(items_, sel_.cidx, sel_.flg);
    emit selectionChanged(sel_.flg);
    update();
}

void ThumbGrid::RemovePrintItem()
{
    if (jobRunning() || !print_)
        return;
    print_->RemovePrintItem(items_, sel_.cidx, sel_.flg);
    update();
}

// ---- contextual menu ----

QStringList ThumbGrid::contextMenuCaptions() const
{
    if (sel_.flg <= 0)
        return {};
    return GridSelection::contextMenuCaptions(sel_.flg, GetPrintStat());
}

void ThumbGrid::contextMenuAction(const QString& caption)
{
    if (jobRunning())
        return;
    if (caption == QStringLiteral("左に回転"))
        RotateImageL();
    else if (caption == QStringLiteral("右に回転"))
        RotateImageR();
    else if (caption == QStringLiteral("Exif情報"))
        emit exifRequested(sel_.cidx);
    else if (caption == QStringLiteral("印刷リストに追加"))
        AddPrintItem();
    else if (caption == QStringLiteral("印刷リストから削除"))
        RemovePrintItem();
}

void ThumbGrid::contextMenuEvent(QContextMenuEvent* e)
{
    if (jobRunning())
        return;
    const QStringList captions = contextMenuCaptions();
    if (captions.isEmpty())
        return;
    QMenu menu(this);
    for (const QString& c : captions) {
        if (c == QStringLiteral("-"))
            menu.addSeparator();
        else
            menu.addAction(c);
    }
    // Each click builds its menu afresh, so empty separators in a row stay
    // as they are.
    menu.setSeparatorsCollapsible(false);
    if (QAction* chosen = menu.exec(e->globalPos()))
        contextMenuAction(chosen->text());
}

// ---- tool tips ----

void ThumbGrid::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint pt = e->position().toPoint();
    tips_.moved(pt.x(), pt.y());
    if (!timer1_.isActive())
        timer1_.start();
}

void ThumbGrid::Timer1_Action()
{
    const ToolTipTracker::Result r = tips_.tick(items_, scrY_, showExtension_, jobRunning());
    if (r.action == ToolTipTracker::Action::Reset) {
        QToolTip::hideText();
    } else if (r.action == ToolTipTracker::Action::Show) {
        // Forced to rich text with the name escaped: a file name is never markup.
        const QString html = QStringLiteral("<p style='white-space:pre'>%1</p>").arg(r.text.toHtmlEscaped());
        QToolTip::showText(mapToGlobal(r.area.topLeft()), html, this, r.area);
    }
    if (!tips_.timerOn())
        timer1_.stop();
}
