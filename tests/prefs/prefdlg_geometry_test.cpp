// What the user sees of each page at the application's font: every control
// whole, inside its page above the bottom row, none over another, captions
// unclipped, and the rows and groups in the arrangement of the window.

#include "prefdlgfixture.h"

#include "prefs/prefdlglayout.h"
#include "prefs/prefpages.h"
#include "prefs/toolbarprefdlg.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QStackedWidget>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Maps the widget's top-left into the dialog's content widget and keeps its size, so rectangles
// from different parents compare directly.
QRect inContent(PrefDlg& dlg, const QWidget* w)
{
    return QRect(w->mapTo(dlg.content(), QPoint(0, 0)), w->size());
}

QWidget* named(PrefDlg& dlg, const char* name)
{
    return dlg.control<QWidget>(QString::fromLatin1(name));
}

// Only these widgets have a size hint that depends on a caption, so only they are checked for
// clipping.
bool showsText(const QWidget* w)
{
    return qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w)
        || qobject_cast<const QGroupBox*>(w) || qobject_cast<const QComboBox*>(w);
}

// Runs once per page index; each case opens the dialog on that page and shows it, so layouts have
// their final geometry.
class PrefGeometryTest : public ::testing::TestWithParam<int> {
protected:
    std::unique_ptr<PrefDlg> open(int page)
    {
        auto dlg = openPrefDlg(stores, true, page);
        dlg->show();
        return dlg;
    }
    PrefStoresFixture stores;
};

TEST_P(PrefGeometryTest, ControlsAreWholeUnclippedAndApart)
{
    const int page = GetParam();
    auto dlg = open(page);
    QWidget* pageWidget = dlg->PagePanel1()->widget(page);
    const QRect panel = inContent(*dlg, dlg->PagePanel1());
    const int separatorTop = inContent(*dlg, named(*dlg, "Separator1")).top();
    // The bottom separator sits 60 points above the page's declared height, leaving the bottom row
    // beneath it.
    EXPECT_EQ(separatorTop, PrefPages::page(page)->height - 60);

    std::vector<QWidget*> controls;
    // The controls to check are those PrefLayout lists for this page, looked up by object name.
    for (const PrefLayout::Control& c : PrefLayout::controls()) {
        if (c.page == page)
            controls.push_back(named(*dlg, c.name));
    }
    ASSERT_FALSE(controls.empty());
    for (QWidget* w : controls) {
        const QString name = w->objectName();
        ASSERT_TRUE(w->isVisible()) << name.toStdString();
        const QRect r = inContent(*dlg, w);
        EXPECT_GE(r.left(), panel.left()) << name.toStdString();
        EXPECT_LE(r.right(), panel.right()) << name.toStdString();
        EXPECT_GE(r.top(), 0) << name.toStdString();
        // Nothing may reach the separator or the row under it.
        EXPECT_LT(r.bottom(), separatorTop) << name.toStdString();
        if (showsText(w)) {
            EXPECT_GE(w->width(), w->sizeHint().width()) << "clipped caption: " << name.toStdString();
            EXPECT_GE(w->height(), w->sizeHint().height()) << "clipped caption: " << name.toStdString();
        }
        // Radio buttons lie inside their group box, below its title.
        if (auto* box = qobject_cast<QGroupBox*>(w->parentWidget())) {
            // The box is the parent, so the child's geometry is already in box coordinates.
            EXPECT_TRUE(box->rect().contains(w->geometry())) << name.toStdString();
            // The title takes about one line of the box font, so a child starting higher would
            // cover it.
            EXPECT_GE(w->geometry().top(), box->fontMetrics().height()) << name.toStdString();
        }
    }
    // Siblings never overlap (a group box holds its buttons, it does not overlap them).
    for (size_t i = 0; i < controls.size(); ++i) {
        for (size_t j = i + 1; j < controls.size(); ++j) {
            QWidget* a = controls[i];
            QWidget* b = controls[j];
            // Only pairs with the same parent are compared; a group box and its radio buttons
            // never are, since the box is their parent.
            if (a->parentWidget() != b->parentWidget())
                continue;
            EXPECT_FALSE(a->geometry().intersects(b->geometry()))
                << a->objectName().toStdString() << " overlaps " << b->objectName().toStdString();
        }
    }
    (void)pageWidget;
}

// Range is half-open, so pages 0 to kPageCount - 1 are tested.
INSTANTIATE_TEST_SUITE_P(EveryPage, PrefGeometryTest, ::testing::Range(0, PrefPages::kPageCount));

// Rows whose controls read left to right and share their vertical centre.
TEST(PrefGeometry, RowsReadLeftToRight)
{
    PrefStoresFixture stores;
    auto dlg = openPrefDlg(stores, true, 0);
    dlg->show();
    // Neighbours need a gap (right edge strictly left of the next left edge), and their centres
    // may differ by up to 2.
    const std::vector<std::vector<const char*>> rows{
        {"StaticText1", "Canvas4", "PushButton7"}, {"StaticText16", "Canvas1", "PushButton8"},
        {"StaticText17", "Canvas2", "PushButton4"}, {"StaticText5", "Canvas3", "PushButton5"},
        {"Label1", "PopupMenu1"},                   {"Label2", "TextField1", "Label3"},
        {"Label4", "TextField2", "Label5"},         {"RadioButton1", "RadioButton2"},
        {"PushButton1", "PushButton2"},
    };
    for (const auto& row : rows) {
        for (size_t i = 0; i + 1 < row.size(); ++i) {
            QWidget* left = named(*dlg, row[i]);
            QWidget* right = named(*dlg, row[i + 1]);
            const QRect l = inContent(*dlg, left);
            const QRect r = inContent(*dlg, right);
            EXPECT_LT(l.right(), r.left()) << row[i] << " / " << row[i + 1];
            EXPECT_NEAR(l.center().y(), r.center().y(), 2) << row[i] << " / " << row[i + 1];
        }
    }
    // The colour page's rows run top to bottom as the preferences go.
    int previous = -1;
    // Tops must strictly increase; previous starts at -1, so a first control at 0 still passes.
    for (const char* well : {"Canvas4", "Canvas1", "Canvas2", "CheckBox2", "Canvas3"}) {
        const int top = inContent(*dlg, named(*dlg, well)).top();
        EXPECT_GT(top, previous) << well;
        previous = top;
    }
}

TEST(PrefGeometry, BottomRowAndToolbarFitTheWindow)
{
    PrefStoresFixture stores;
    // Each page is opened and shown in turn with the same stores.
    for (int page = 0; page < PrefPages::kPageCount; ++page) {
        auto dlg = openPrefDlg(stores, true, page);
        dlg->show();
        const int height = dlg->content()->height();
        const QRect cancel = inContent(*dlg, named(*dlg, "PushButton1"));
        const QRect save = inContent(*dlg, named(*dlg, "PushButton2"));
        const QRect line = inContent(*dlg, named(*dlg, "Separator1"));
        EXPECT_LT(line.bottom(), cancel.top());
        // Save, right of Cancel in the bottom row, must end within the content width.
        EXPECT_LE(save.right(), PrefPages::kContentWidth);
        EXPECT_LE(cancel.bottom(), height);
        EXPECT_GE(cancel.width(), named(*dlg, "PushButton1")->sizeHint().width());
        EXPECT_GE(save.width(), named(*dlg, "PushButton2")->sizeHint().width());

        ToolbarPrefDlg* bar = dlg->ToolbarPrefDlg1();
        EXPECT_LE(bar->sizeHint().width(), dlg->width());
        // Qt's toolbar shows this extension button only when its actions do not fit.
        auto* overflow = bar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
        EXPECT_TRUE(overflow == nullptr || !overflow->isVisible()) << "toolbar overflows on page " << page;
        for (int p = 0; p < PrefPages::kPageCount; ++p) {
            // The toolbar item for page 6 is the dialog's pRegUserBtn action; the others come from
            // pageItem.
            QAction* item = p == 6 ? dlg->pRegUserBtn : bar->pageItem(p);
            QWidget* button = bar->widgetForAction(item);
            ASSERT_NE(button, nullptr);
            EXPECT_TRUE(button->isVisible()) << p;
            EXPECT_GE(button->width(), button->sizeHint().width()) << p;
        }
        // The page list must lie wholly outside the content rectangle.
        EXPECT_FALSE(dlg->ListBox1()->geometry().intersects(dlg->content()->rect())) << "the page list is out of sight";
    }
}

} // namespace
