/*
 * Runs the preferences window. The constructor builds every control from the layout records, puts
 * the page toolbar above a fixed-size content widget and wires the size animation. setControls and
 * controlsNow copy a PrefTransfer::Controls into and out of the controls by object name, and the
 * save handler checks it before closing. Page changes go through MovePage, which sets the title,
 * switches the stacked panel and resizes the content at once or through resize_, each step of
 * which also re-places the bottom row. The animation length is shared by all windows.
 */
#include "prefs/prefdlg.h"

#include "app/cautionalert.h"
#include "core/conversions.h"
#include "core/globals.h"
#include "app/pictures.h"
#include "print/printarea.h"
#include "prefs/clrcanvas.h"
#include "prefs/prefpages.h"
#include "prefs/toolbarprefdlg.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Shared by every window: the constructor copies it into each new animation and ResizeWindow reads
// it again at each resize.
int gResizeDuration = 400;

// Object-name lookups need a QString; the names are Latin-1 literals.
QString name(const char* control)
{
    return QString::fromLatin1(control);
}

} // namespace

PrefDlg::PrefDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PrefDlg"));
    setWindowTitle(QStringLiteral("環境設定"));
    // A movable modal dialog that only the program resizes, without a close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // With SetFixedSize the layout sizes the dialog to its contents, so setting content_'s size is
    // what resizes the window.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    content_ = new QWidget(this);
    content_->setObjectName(QStringLiteral("content"));
    // Must run before toolbar_ is added and before any lookup below, since it creates the toolbar,
    // the panel and every named control.
    CreateControls();
    layout->addWidget(toolbar_);
    layout->addWidget(content_);

    // No preference holds the thin-line choice: offered, but not usable.
    control<QCheckBox>(name("CheckBox17"))->setEnabled(false);
    // Starts at the design height, where the bottom row sits exactly as its records place it.
    setContentSize(QSize(PrefPages::kContentWidth, PrefPages::kDesignHeight));
    // Brings the fields' enabled state in line with the ticks the boxes took from their records.
    followMarginBox();
    followCutMarkBox();

    resize_.setDuration(gResizeDuration);
    resize_.setEasingCurve(QEasingCurve::InOutQuad);
    // Each animation step resizes the content and moves the bottom row, so the buttons slide with
    // the bottom edge.
    connect(&resize_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& v) { setContentSize(v.toSize()); });
}

PrefDlg::~PrefDlg() = default;

void PrefDlg::setResizeDuration(int milliseconds)
{
    // Negative values become 0, which makes ResizeWindow size at once.
    gResizeDuration = std::max(0, milliseconds);
}

QComboBox* PrefDlg::PopupMenu1() const
{
    return control<QComboBox>(name("PopupMenu1"));
}

QListWidget* PrefDlg::ListBox1() const
{
    return control<QListWidget>(name("ListBox1"));
}

ClrCanvas* PrefDlg::well(const QString& wellName) const
{
    return control<ClrCanvas>(wellName);
}

void PrefDlg::setControls(const PrefTransfer::Controls& c)
{
    for (auto it = c.colours.cbegin(); it != c.colours.cend(); ++it) {
        // Names with no matching well are skipped; update is needed because Clr is a plain field
        // that triggers no redraw.
        if (ClrCanvas* w = well(it.key())) {
            w->Clr = it.value();
            w->update();
        }
    }
    for (auto it = c.checks.cbegin(); it != c.checks.cend(); ++it) {
        if (auto* box = control<QCheckBox>(it.key()))
            box->setChecked(it.value());
    }
    PopupMenu1()->setCurrentIndex(PrefTransfer::shownAreaRow(c.areaRow));
    control<QLineEdit>(name("TextField1"))->setText(c.bottomMargin);
    control<QRadioButton>(name(c.dpi72 ? "RadioButton1" : "RadioButton2"))->setChecked(true);
    const char* volume[] = {"RadioButton3", "RadioButton4", "RadioButton5"};
    // Out-of-range modes are clamped: -1 ticks RadioButton3, 5 ticks RadioButton5. The three share
    // one exclusive group, so ticking one unticks the others.
    control<QRadioButton>(name(volume[std::clamp(c.volumeMode, 0, 2)]))->setChecked(true);
    control<QLineEdit>(name("TextField2"))->setText(c.cutMarkAdjust);
    // Kept untouched and handed back by controlsNow.
    bottomMarginOpened_ = c.bottomMarginOpened;
    cutMarkAdjustOpened_ = c.cutMarkAdjustOpened;
    // toggled fires only on a change, so the fields are brought in line here even when the ticks
    // were already as given.
    followMarginBox();
    followCutMarkBox();
}

PrefTransfer::Controls PrefDlg::controlsNow() const
{
    PrefTransfer::Controls c;
    // Only the wells and boxes in PrefTransfer's row lists are read, whatever setControls was
    // given.
    for (const PrefTransfer::ColourRow& r : PrefTransfer::colourRows())
        c.colours.insert(name(r.control), well(name(r.control))->Clr);
    for (const PrefTransfer::CheckRow& r : PrefTransfer::checkRows())
        c.checks.insert(name(r.control), control<QCheckBox>(name(r.control))->isChecked());
    c.areaRow = PopupMenu1()->currentIndex();
    c.bottomMargin = control<QLineEdit>(name("TextField1"))->text();
    c.dpi72 = control<QRadioButton>(name("RadioButton1"))->isChecked();
    // Neither RadioButton4 nor RadioButton5 ticked gives 0, the reverse of the table in
    // setControls.
    c.volumeMode = control<QRadioButton>(name("RadioButton4"))->isChecked()   ? 1
        : control<QRadioButton>(name("RadioButton5"))->isChecked()            ? 2
                                                                               : 0;
    c.cutMarkAdjust = control<QLineEdit>(name("TextField2"))->text();
    c.bottomMarginOpened = bottomMarginOpened_;
    c.cutMarkAdjustOpened = cutMarkAdjustOpened_;
    return c;
}

void PrefDlg::InitPopup(QComboBox* menu)
{
    // psgInit runs first so the names are filled before they are read; clearing keeps a second
    // call from doubling the rows.
    PrintSettingGlobal::psgInit();
    menu->clear();
    for (int i = PrintSettingGlobal::kFirstArea; i < PrintSettingGlobal::kFirstLandscape; ++i)
        menu->addItem(PrintSettingGlobal::psgAreaName[static_cast<size_t>(i)]);
    // The separator takes a row of its own, so each area from kFirstLandscape on sits one row
    // lower than its count among the areas.
    menu->insertSeparator(menu->count());
    for (int i = PrintSettingGlobal::kFirstLandscape; i <= PrintSettingGlobal::kLastArea; ++i)
        menu->addItem(PrintSettingGlobal::psgAreaName[static_cast<size_t>(i)]);
    // The rows decide how wide the pop-up must be.
    if (const PrefLayout::Control* c = PrefLayout::find(menu->objectName()))
        place(menu, *c);
}

void PrefDlg::InitApp(qint64 storedPage, bool animate)
{
    // Only on gBigSur are the six items given other pictures; otherwise they keep the toolbar's
    // own.
    if (gBigSur) {
        ToolbarPrefDlg::setIcon(toolbar_->ToolItem1, Pictures::color2L());
        ToolbarPrefDlg::setIcon(toolbar_->ToolItem2, Pictures::picture2L());
        ToolbarPrefDlg::setIcon(toolbar_->ToolItem3, Pictures::camera2L());
        ToolbarPrefDlg::setIcon(toolbar_->ToolItem4, Pictures::printer22L());
        ToolbarPrefDlg::setIcon(toolbar_->ToolItem5, Pictures::printer2L());
        ToolbarPrefDlg::setIcon(toolbar_->ToolItem6, Pictures::advanced2L());
    }
    // The expert item is made once per window; the null check keeps a second InitApp from adding
    // another.
    if (pExpert && !pRegUserBtn) {
        pRegUserBtn = toolbar_->makePageItem(QStringLiteral("ToolItem7"), QStringLiteral("エキスパート"),
                                             gBigSur ? Pictures::userR2L() : Pictures::user());
        toolbar_->insertBeforeTrailingSpace(pRegUserBtn);
    }
    const int page = PrefPages::openingPage(storedPage, pExpert);
    // The item is checked before moving, so the toolbar already marks the opening page.
    PushButtonItem(page);
    // First a jump without animation to the front of openingSequence, then the move to the opening
    // page, animated if asked.
    InitMovePage(page);
    MovePage(page, animate);
}

void PrefDlg::MovePage(int page, bool animate)
{
    const PrefPages::Page* p = PrefPages::page(page);
    // An unknown page changes nothing and emits no pageMoved.
    if (!p)
        return;
    setWindowTitle(QString::fromUtf8(p->title));
    panel_->setCurrentIndex(page);
    ResizeWindow(PrefPages::kContentWidth, p->height, animate);
    // Carries the target size, even while the animation is still running.
    emit pageMoved(page, QSize(PrefPages::kContentWidth, p->height));
}

void PrefDlg::PushButtonItem(int page)
{
    // pageItem does not give the expert item; when there is no item, the first toolbar item is
    // checked instead.
    QAction* item = page == PrefPages::kExpertPage ? pRegUserBtn : toolbar_->pageItem(page);
    if (!item)
        item = toolbar_->ToolItem1;
    item->setChecked(true);
}

void PrefDlg::InitMovePage(int page)
{
    const std::vector<int> pages = PrefPages::openingSequence(page);
    // An empty sequence leaves the window as it is.
    if (!pages.empty())
        MovePage(pages.front(), false);
}

int PrefDlg::currentPage() const
{
    return panel_->currentIndex();
}

void PrefDlg::ResizeWindow(int width, int height, bool animate)
{
    // Stopping first makes a change during an animation start from the size reached so far, not
    // from the old target.
    resize_.stop();
    const QSize target(width, height);
    // A hidden window sizes at once, so it is first shown at the page's size.
    if (!animate || gResizeDuration == 0 || !isVisible()) {
        setContentSize(target);
        return;
    }
    resize_.setDuration(gResizeDuration);
    // Starts from content_'s present size, so the animation runs from wherever the content is now
    // to the target over gResizeDuration ms.
    resize_.setStartValue(content_->size());
    resize_.setEndValue(target);
    resize_.start();
}

void PrefDlg::setContentSize(QSize size)
{
    content_->setFixedSize(size);
    placeBottomRow(size.height());
}

// The separator and the two buttons keep their distance from the bottom
// edge, and stay in front of the page panel where they overlap it.
void PrefDlg::placeBottomRow(int height)
{
    for (const char* n : {"Separator1", "PushButton1", "PushButton2"}) {
        // Each of the three moves by the difference from kDesignHeight: a page 60 shorter than the
        // design moves them up 60. The dereference needs all three in the layout records.
        PrefLayout::Control c = *PrefLayout::find(name(n));
        c.rect.translate(0, height - PrefPages::kDesignHeight);
        QWidget* w = findChild<QWidget*>(name(n));
        place(w, c);
        w->raise();
    }
}

void PrefDlg::ToolbarPrefDlg1_Action(QAction* item)
{
    // The page comes from the item's object name.
    const int page = PrefPages::GetPageNo(item->objectName());
    // Re-choosing the shown page moves nothing; the item is checked again so it still marks that
    // page.
    if (page == currentPage()) {
        if (item->isCheckable())
            item->setChecked(true);
        return;
    }
    MovePage(page, true);
}

void PrefDlg::ListBox1_Change()
{
    const QList<QListWidgetItem*> selected = ListBox1()->selectedItems();
    // With nothing selected the row is -1, which pageForListRow still maps to a page.
    const int row = selected.isEmpty() ? -1 : ListBox1()->row(selected.front());
    // The panel is switched directly, not through MovePage: title, size and pageMoved stay as they
    // were.
    panel_->setCurrentIndex(PrefPages::pageForListRow(row, pExpert));
}

void PrefDlg::PushButton1_Action()
{
    pReturn = false;
    done(QDialog::Rejected);
}

void PrefDlg::PushButton2_Action()
{
    // A refused value keeps the window open; nothing is saved.
    if (const auto refused = PrefTransfer::check(controlsNow())) {
        // The field may sit on another page than the one shown.
        const PrefLayout::Control* where = PrefLayout::find(refused->control);
        // Only a page offered in this run is moved to; otherwise the caution shows over the
        // current page.
        if (where && where->page != currentPage() && PrefPages::isShown(where->page, pExpert)) {
            PushButtonItem(where->page);
            MovePage(where->page, true);
        }
        Globals::gCautionDlg1(this, refused->message, refused->explanation);
        // Only a text field gets focus with its text selected; other refused controls get neither.
        if (auto* field = control<QLineEdit>(refused->control)) {
            field->setFocus();
            field->selectAll();
        }
        return;
    }
    pReturn = true;
    done(QDialog::Accepted);
}

void PrefDlg::reject()
{
    // Escape and the close go through the cancel handler, so they too set pReturn to false.
    PushButton1_Action();
}

void PrefDlg::resetWell(const QString& wellName)
{
    QColor source;
    // Four wells each have their own source; Canvas2 takes the active palette's highlight, the
    // others fixed entries of gClr. Other names are ignored.
    if (wellName == QLatin1String("Canvas4"))
        source = gClr[29];
    else if (wellName == QLatin1String("Canvas1"))
        source = gClr[28];
    else if (wellName == QLatin1String("Canvas2"))
        source = QApplication::palette().color(QPalette::Active, QPalette::Highlight);
    else if (wellName == QLatin1String("Canvas3"))
        source = gClr[5];
    else
        return;
    ClrCanvas* w = well(wellName);
    w->Clr = Globals::gClrCtoI(source);
    // repaint draws at once instead of queuing a redraw.
    w->repaint();
}

void PrefDlg::changeEvent(QEvent* event)
{
    // Set once the window becomes active; nothing here sets it back.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        pEnable = true;
    QDialog::changeEvent(event);
}

// The margin field counts only while its box is ticked, and says so.
void PrefDlg::followMarginBox()
{
    // Reads the box's present tick; it serves both the toggled signal and setControls, like
    // followCutMarkBox below.
    const bool on = control<QCheckBox>(name("CheckBox11"))->isChecked();
    for (const char* n : {"Label2", "TextField1", "Label3"})
        findChild<QWidget*>(name(n))->setEnabled(on);
}

void PrefDlg::followCutMarkBox()
{
    const bool on = control<QCheckBox>(name("CheckBox16"))->isChecked();
    for (const char* n : {"Label4", "TextField2", "Label5"})
        findChild<QWidget*>(name(n))->setEnabled(on);
}
