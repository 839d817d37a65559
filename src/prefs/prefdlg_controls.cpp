// Building the preferences window's controls from the layout records.

#include "prefs/prefdlg.h"

#include "prefs/clrcanvas.h"
#include "prefs/prefdlglayout.h"
#include "prefs/prefpages.h"
#include "prefs/toolbarprefdlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

#include <algorithm>

using PrefLayout::Control;
using PrefLayout::Kind;

namespace {

// Makes the widget for a record's kind, passing the record's text to the kinds that show one.
QWidget* makeWidget(const Control& c, QWidget* parent)
{
    switch (c.kind) {
    case Kind::PagePanel: return new QStackedWidget(parent);
    case Kind::PushButton: return new QPushButton(c.text, parent);
    case Kind::ColourWell: return new ClrCanvas(parent);
    case Kind::CheckBox: return new QCheckBox(c.text, parent);
    case Kind::RadioButton: return new QRadioButton(c.text, parent);
    case Kind::GroupBox: return new QGroupBox(c.text, parent);
    case Kind::PopupMenu: return new QComboBox(parent);
    case Kind::TextField: return new QLineEdit(parent);
    case Kind::ListBox: return new QListWidget(parent);
    case Kind::Separator: {
        auto* line = new QFrame(parent);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        return line;
    }
    case Kind::Label: {
        auto* label = new QLabel(c.text, parent);
        // PlainText keeps a "<" or "&" in the text from being read as markup.
        label->setTextFormat(Qt::PlainText);
        label->setAlignment((c.rightAligned ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        if (c.red) {
            QPalette pal = label->palette();
            pal.setColor(QPalette::WindowText, QColor(0xCC, 0x00, 0x00));
            label->setPalette(pal);
        }
        return label;
    }
    }
    return nullptr;
}

// Content coordinates into the parent's: pages start at the panel's left
// edge, group boxes at their own corner.
QRect relative(const Control& c)
{
    QRect r = c.rect;
    // A member of a group box is placed from the box's corner: at (120,80) in a box at (100,60) it
    // lands at (20,20). Page controls are offset by the panel's corner; the rest stay in content
    // coordinates.
    if (c.parent) {
        const Control* box = PrefLayout::find(QString::fromLatin1(c.parent));
        r.translate(-box->rect.topLeft());
    } else if (c.page != PrefLayout::kNoPage) {
        r.translate(-PrefLayout::kPanelRect.topLeft());
    }
    return r;
}

} // namespace

void PrefDlg::CreateControls()
{
    toolbar_ = new ToolbarPrefDlg(this);
    // Records are made in order, so a panel must precede its pages' controls and a group box its
    // members, as parents are looked up by name here.
    const auto& records = PrefLayout::controls();
    for (int i = 0; i < int(records.size()); ++i)
        createControl(i);
    setTabOrder();
    connectHandlers();
}

QWidget* PrefDlg::createControl(int index)
{
    const Control& c = PrefLayout::controls()[static_cast<size_t>(index)];
    // A group box named by the record comes first, then the page widget, then content_.
    QWidget* parent = content_;
    if (c.parent)
        parent = findChild<QWidget*>(QString::fromLatin1(c.parent));
    else if (c.page != PrefLayout::kNoPage)
        parent = pages_[static_cast<size_t>(c.page)];
    QWidget* w = makeWidget(c, parent);
    w->setObjectName(QString::fromLatin1(c.name));
    // 12 px is left at the default font; any other size sets the font's pixel size.
    if (c.pixelSize != 12) {
        QFont f = w->font();
        f.setPixelSize(c.pixelSize);
        w->setFont(f);
    }
    // Checkable buttons take their first tick from the record's on flag.
    if (auto* box = qobject_cast<QAbstractButton*>(w); box && box->isCheckable())
        box->setChecked(c.on);

    if (c.kind == Kind::PagePanel) {
        panel_ = static_cast<QStackedWidget*>(w);
        // kPageCount empty pages, indexed as the records' page numbers; createControl looks them
        // up in pages_.
        for (int p = 0; p < PrefPages::kPageCount; ++p) {
            auto* page = new QWidget(panel_);
            page->setObjectName(QStringLiteral("Page%1").arg(p));
            panel_->addWidget(page);
            pages_.push_back(page);
        }
        panel_->setCurrentIndex(0);
    } else if (c.kind == Kind::GroupBox) {
        // The radio buttons of one box form one group; two boxes never
        // affect each other.
        auto* group = new QButtonGroup(w);
        group->setObjectName(QString::fromLatin1(c.name) + QStringLiteral("Group"));
        group->setExclusive(true);
    } else if (c.kind == Kind::RadioButton) {
        // Needs the radio button's record to name its group box as parent.
        auto* group = parent->findChild<QButtonGroup*>(QString::fromLatin1(c.parent) + QStringLiteral("Group"));
        group->addButton(static_cast<QRadioButton*>(w));
    } else if (c.kind == Kind::ListBox) {
        auto* list = static_cast<QListWidget*>(w);
        // Without focus the list is also left out of the tab chain.
        list->setFocusPolicy(Qt::NoFocus);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
    } else if (c.kind == Kind::PushButton && c.page == PrefLayout::kNoPage) {
        // Only PushButton2 (保存) is the default, so Enter saves; autoDefault off keeps a focused
        // button from taking that role.
        static_cast<QPushButton*>(w)->setDefault(QLatin1String(c.name) == QLatin1String("PushButton2"));
        static_cast<QPushButton*>(w)->setAutoDefault(false);
    } else if (c.kind == Kind::PushButton) {
        static_cast<QPushButton*>(w)->setAutoDefault(false);
    }
    place(w, c);
    return w;
}

// Places a control at its layout rectangle, grown where its text needs
// more room at the current font: right-aligned labels grow to the left,
// everything else to the right, and heights about the vertical centre.
void PrefDlg::place(QWidget* w, const Control& c) const
{
    QRect r = relative(c);
    // Text-showing kinds grow; text fields grow only in height; wells, lists, separators and the
    // panel keep the record's size.
    const bool growsWide = c.kind == Kind::Label || c.kind == Kind::CheckBox || c.kind == Kind::RadioButton
        || c.kind == Kind::PushButton || c.kind == Kind::GroupBox || c.kind == Kind::PopupMenu;
    const bool growsTall = growsWide || c.kind == Kind::TextField;
    const QSize hint = w->sizeHint();
    if (growsWide && hint.width() > r.width()) {
        if (c.rightAligned)
            r.setLeft(r.right() + 1 - hint.width());
        else
            r.setWidth(hint.width());
    }
    if (growsTall && hint.height() > r.height()) {
        const int grow = hint.height() - r.height();
        // An odd growth splits with the extra pixel below: 5 adds 2 above and 3 below.
        r.adjust(0, -grow / 2, 0, grow - grow / 2);
    }
    w->setGeometry(r);
}

void PrefDlg::setTabOrder()
{
    // Within each parent, by tab index; the creation order breaks ties.
    const auto& records = PrefLayout::controls();
    std::vector<int> order(records.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = int(i);
    auto key = [&records](int i) {
        const Control& c = records[static_cast<size_t>(i)];
        const Control* box = c.parent ? PrefLayout::find(QString::fromLatin1(c.parent)) : nullptr;
        // Key (page, tab, rank): a member takes its box's tab and rank tab+1, the box itself rank
        // 0. A box at tab 4 with member tab 0 gives (p,4,0) then (p,4,1), so members follow their
        // box before tab 5.
        return std::tuple(c.page, box ? box->tab : c.tab, box ? c.tab + 1 : 0);
    };
    // stable_sort keeps the creation order among equal keys.
    std::stable_sort(order.begin(), order.end(), [&key](int a, int b) { return key(a) < key(b); });
    QWidget* previous = nullptr;
    for (int i : order) {
        QWidget* w = findChild<QWidget*>(QString::fromLatin1(records[static_cast<size_t>(i)].name));
        // Missing controls and those without focus are skipped; the chain links the rest.
        if (!w || w->focusPolicy() == Qt::NoFocus)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

void PrefDlg::connectHandlers()
{
    auto button = [this](const char* name) { return control<QPushButton>(QString::fromLatin1(name)); };
    // Each reset button restores one well: 5 to Canvas3, 4 to Canvas2, 8 to Canvas1, 7 to Canvas4.
    connect(button("PushButton5"), &QPushButton::clicked, this, [this] { resetWell(QStringLiteral("Canvas3")); });
    connect(button("PushButton4"), &QPushButton::clicked, this, [this] { resetWell(QStringLiteral("Canvas2")); });
    connect(button("PushButton8"), &QPushButton::clicked, this, [this] { resetWell(QStringLiteral("Canvas1")); });
    connect(button("PushButton7"), &QPushButton::clicked, this, [this] { resetWell(QStringLiteral("Canvas4")); });
    connect(control<QCheckBox>(QStringLiteral("CheckBox11")), &QCheckBox::toggled, this, [this] { followMarginBox(); });
    connect(control<QCheckBox>(QStringLiteral("CheckBox16")), &QCheckBox::toggled, this, [this] { followCutMarkBox(); });
    connect(ListBox1(), &QListWidget::itemSelectionChanged, this, [this] { ListBox1_Change(); });
    connect(button("PushButton1"), &QPushButton::clicked, this, [this] { PushButton1_Action(); });
    connect(button("PushButton2"), &QPushButton::clicked, this, [this] { PushButton2_Action(); });
    // Any toolbar action goes to the page handler.
    connect(toolbar_, &QToolBar::actionTriggered, this, [this](QAction* item) { ToolbarPrefDlg1_Action(item); });
}
