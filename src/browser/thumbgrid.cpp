#include "browser/thumbgrid.h"

#include "core/conversions.h"
#include "core/globals.h"
#include "browser/gridlayout.h"
#include "browser/gridselection.h"
#include "browser/thumblistmodel.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>

ThumbGrid::ThumbGrid(ThumbListModel& model, QWidget* parent) : QWidget(parent), model_(model)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A click takes the keyboard from the folder tree, so that the keys go
    // to the selected pictures and not to the tree's row.
    setFocusPolicy(Qt::ClickFocus);
    timer1_.setInterval(1000);
    connect(&timer1_, &QTimer::timeout, this, &ThumbGrid::Timer1_Action);
    timer1_.start();
    connect(&model_, &ThumbListModel::itemsReset, this, [this] {
        InitOffScreen(false);
        update();
    });
    connect(&model_, &ThumbListModel::itemsChanged, this, [this] {
        ResizeTBC();
        update();
    });
    connect(&model_, &ThumbListModel::selectionChanged, this, qOverload<>(&QWidget::update));
    InitOffScreen(false);
}

ThumbGrid::~ThumbGrid() = default;

void ThumbGrid::setScrollBar(QScrollBar* bar)
{
    if (bar_)
        disconnect(bar_, nullptr, this, nullptr);
    bar_ = bar;
    if (bar_) {
        bar_->setMinimum(0);
        bar_->setSingleStep(GridLayout::kLineStep);
        bar_->setTracking(true);
        connect(bar_, &QScrollBar::valueChanged, this, &ThumbGrid::onScroll);
    }
    InitOffScreen(true);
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

void ThumbGrid::setListedPaths(ListedPaths listed)
{
    listed_ = std::move(listed);
    update();
}

void ThumbGrid::setContextActions(const GridContextActions& actions)
{
    actions_ = actions;
}

QSet<QString> ThumbGrid::listed() const
{
    return listed_ ? listed_() : QSet<QString>();
}

bool ThumbGrid::inert() const
{
    return model_.locked();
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

// ---- layout and scrolling ----

void ThumbGrid::ResizeTBC()
{
    if (inert())
        return;
    InitOffScreen(true);
}

void ThumbGrid::InitOffScreen(bool keep)
{
    contentH_ = model_.layout(width());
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
    if (model_.count() > 0)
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

void ThumbGrid::wheelSteps(QWheelEvent* e)
{
    if (!bar_ || !bar_->isEnabled())
        return;
    // A notch is the desktop's number of lines, each one line step of the
    // scroll bar: the same distance the scroll bar's own wheel handling
    // moves, so the grid scrolls alike over either.
    const int pixels = GridLayout::wheelPixels(e->angleDelta().y(), QApplication::wheelScrollLines(),
                                               wheelCarry_);
    bar_->setValue(std::clamp(bar_->value() + pixels, 0, bar_->maximum()));
}

// ---- painting ----

void ThumbGrid::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const GridStyle s = style();
    p.fillRect(rect(), s.background);
    if (inert())
        return;
    GridPainter::paint(p, model_.cells(), s, listed(), scrY_, height(),
                       [this](int index) { return model_.picture(index); });
}

// ---- selection ----

void ThumbGrid::keyPressEvent(QKeyEvent* e)
{
    // The grid has no keys of its own; the window's shortcuts reach their
    // commands before this. Nothing else is passed on to the window.
    e->accept();
}

void ThumbGrid::mousePressEvent(QMouseEvent* e)
{
    if (inert())
        return;
    const QPoint pt = e->position().toPoint() + QPoint(0, scrY_);
    // A contextual click inside the selection keeps it for the menu.
    const bool contextual = pCMflg_ || e->button() == Qt::RightButton;
    pCMflg_ = false;
    if (contextual && model_.insideSelection(pt))
        return;
    const bool shift = QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier)
                       || e->modifiers().testFlag(Qt::ShiftModifier);
    model_.pressAt(pt, shift);
}

int ThumbGrid::GetPrintStat() const
{
    const QSet<QString> paths = listed();
    return GridSelection::GetPrintStat(model_.items(),
                                       [&paths](const QString& path) { return paths.contains(path); });
}

// ---- contextual menu ----

namespace {
// The menu bar names a command in full ("サムネイルを左に回転"); the
// contextual menu shows the same action under its short caption and without
// its shortcut while the menu is up, and both come back with the menu's end.
class CaptionKeeper : public QObject {
public:
    using QObject::QObject;
    ~CaptionKeeper() override
    {
        for (const Saved& s : saved_) {
            if (s.action) {
                s.action->setText(s.text);
                s.action->setShortcutVisibleInContextMenu(s.shortcutShown);
            }
        }
    }
    void show(QAction* action, const QString& caption)
    {
        saved_.push_back({action, action->text(), action->isShortcutVisibleInContextMenu()});
        action->setText(caption);
        action->setShortcutVisibleInContextMenu(false);
    }

private:
    struct Saved {
        QPointer<QAction> action;
        QString text;
        bool shortcutShown;
    };
    std::vector<Saved> saved_;
};

QAction* actionFor(const GridContextActions& a, GridSelection::ContextEntry e)
{
    using E = GridSelection::ContextEntry;
    switch (e) {
    case E::RotateLeft: return a.rotateLeft;
    case E::RotateRight: return a.rotateRight;
    case E::ExifInfo: return a.exifInfo;
    case E::AddToPrintList: return a.addToPrintList;
    case E::RemoveFromPrintList: return a.removeFromPrintList;
    case E::Separator: break;
    }
    return nullptr;
}
} // namespace

std::unique_ptr<QMenu> ThumbGrid::contextMenu()
{
    if (inert())
        return nullptr;
    const auto entries = GridSelection::contextMenuEntries(model_.selectionState(), GetPrintStat());
    if (entries.empty())
        return nullptr;
    auto menu = std::make_unique<QMenu>(this);
    auto* keeper = new CaptionKeeper(menu.get());
    for (const GridSelection::ContextEntry e : entries) {
        if (e == GridSelection::ContextEntry::Separator) {
            menu->addSeparator();
        } else if (QAction* action = actionFor(actions_, e)) {
            keeper->show(action, GridSelection::contextCaption(e));
            menu->addAction(action);
        }
    }
    // Built afresh for each click, so empty separators in a row stay as they are.
    menu->setSeparatorsCollapsible(false);
    return menu;
}

void ThumbGrid::contextMenuEvent(QContextMenuEvent* e)
{
    if (const std::unique_ptr<QMenu> menu = contextMenu())
        menu->exec(e->globalPos());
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
    const ToolTipTracker::Result r = tips_.tick(model_.items(), scrY_, showExtension_, inert());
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
