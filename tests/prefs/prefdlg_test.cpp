// The preferences window itself: page switching, its toolbar, the reset
// buttons, the pop-up and the hidden page-name list.

#include "prefrunfixture.h"

#include "app/pictures.h"
#include "print/printarea.h"
#include "prefs/clrcanvas.h"
#include "prefs/prefpages.h"
#include "prefs/toolbarprefdlg.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QStackedWidget>
#include <gtest/gtest.h>

namespace {

// Each test gets a fresh stores fixture, whose constructor sets a 12-pixel application font and
// zeroes every gPref entry, so every window here opens over all-zero preferences.
class PrefDlgTest : public ::testing::Test {
protected:
    // Builds the window through openPrefDlg, which turns resize animation off, fills the area
    // pop-up, loads the controls from the stores and runs InitApp on the page; showing it
    // afterwards gives the visibility and geometry checks a real shown window.
    std::unique_ptr<PrefDlg> open(bool expert, qint64 page)
    {
        auto dlg = openPrefDlg(stores, expert, page);
        dlg->show();
        return dlg;
    }

    // The expert page has no ToolbarPrefDlg item of its own and is pRegUserBtn instead; outside
    // expert mode that pointer is null, so callers must test the result.
    QAction* item(PrefDlg& dlg, int page)
    {
        return page == PrefPages::kExpertPage ? dlg.pRegUserBtn : dlg.ToolbarPrefDlg1()->pageItem(page);
    }

    // Gathers the object names of the pressed toolbar actions in toolbar order; tests compare the
    // result with a one-name list to prove that exactly one item is pressed.
    QStringList checkedItems(PrefDlg& dlg)
    {
        QStringList names;
        const auto actions = dlg.ToolbarPrefDlg1()->actions();
        for (const QAction* a : actions) {
            if (a->isChecked())
                names << a->objectName();
        }
        return names;
    }

    PrefStoresFixture stores;
};

TEST_F(PrefDlgTest, ToolbarItemsInOrder)
{
    // ToolItem8 and ToolItem9, both captioned "名称未設定", bracket the page items, and ToolItem7
    // appears between them only in expert mode, so the expected lists are built per mode.
    for (const bool expert : {false, true}) {
        auto dlg = open(expert, 0);
        QStringList names;
        QStringList captions;
        const auto actions = dlg->ToolbarPrefDlg1()->actions();
        for (const QAction* a : actions) {
            names << a->objectName();
            captions << a->text();
            EXPECT_TRUE(a->isEnabled());
        }
        QStringList want{"ToolItem8", "ToolItem1", "ToolItem2", "ToolItem3", "ToolItem4", "ToolItem5", "ToolItem6"};
        QStringList wantCaptions{"名称未設定", "カラー", "サムネイル", "カメラ", "印刷セットアップ", "プリント", "その他"};
        if (expert) {
            want << "ToolItem7";
            wantCaptions << "エキスパート";
        }
        want << "ToolItem9";
        wantCaptions << "名称未設定";
        EXPECT_EQ(names, want);
        EXPECT_EQ(captions, wantCaptions);
        for (int p = 0; p < PrefPages::kPageCount; ++p) {
            // Outside expert mode item() returns null for the expert page, and the if skips that
            // page rather than dereferencing it.
            if (QAction* a = item(*dlg, p)) {
                EXPECT_TRUE(a->isCheckable());
                EXPECT_FALSE(a->icon().isNull()) << p;
            }
        }
    }
}

TEST_F(PrefDlgTest, NewerLookIconsWhenAsked)
{
    // gBigSur picks the icon set; the second window is built only after the flag is cleared, so
    // each window is checked against the flag as it stood when it was opened.
    gBigSur = true;
    auto dlg = open(true, 0);
    // Icons are rendered at 32x32 and both sides are converted to ARGB32, so a difference in pixel
    // format alone cannot fail the comparison.
    auto image = [](QAction* a) { return a->icon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32); };
    auto picture = [](const QImage* p) { return QPixmap::fromImage(*p).toImage().convertToFormat(QImage::Format_ARGB32); };
    EXPECT_EQ(image(dlg->ToolbarPrefDlg1()->ToolItem1), picture(Pictures::color2L()));
    EXPECT_EQ(image(dlg->ToolbarPrefDlg1()->ToolItem6), picture(Pictures::advanced2L()));
    EXPECT_EQ(image(dlg->pRegUserBtn), picture(Pictures::userR2L()));
    gBigSur = false;
    auto plain = open(true, 0);
    EXPECT_EQ(image(plain->ToolbarPrefDlg1()->ToolItem1), picture(Pictures::color1()));
    EXPECT_EQ(image(plain->pRegUserBtn), picture(Pictures::user()));
}

// Each page's item shows its page, title and size; the item of the page
// shown stays pressed and changes nothing.
TEST_F(PrefDlgTest, ClickingPageItems)
{
    struct Case {
        int from;
        int clicked;
    };
    // {0, 0} and {6, 6} click the page already shown, which must emit no pageMoved; the other
    // pairs cover forward and backward moves, including the expert page.
    const Case cases[] = {{0, 1}, {0, 0}, {1, 3}, {3, 6}, {6, 6}, {6, 2}, {5, 4}, {2, 5}, {4, 0}};
    for (const Case& c : cases) {
        auto dlg = open(true, c.from);
        QSignalSpy moved(dlg.get(), &PrefDlg::pageMoved);
        clickToolItem(*dlg, item(*dlg, c.clicked));
        const PrefPages::Page* p = PrefPages::page(c.clicked);
        EXPECT_EQ(dlg->currentPage(), c.clicked);
        EXPECT_EQ(dlg->windowTitle(), QString::fromUtf8(p->title));
        // The content area is always 540 wide and takes the page's table height, so clicking page
        // 2 gives 540x160.
        EXPECT_EQ(dlg->content()->size(), QSize(540, p->height));
        EXPECT_EQ(checkedItems(*dlg), QStringList{QString::fromLatin1(p->item)});
        EXPECT_EQ(moved.size(), c.from == c.clicked ? 0 : 1) << c.from << "->" << c.clicked;
    }
}

// Opening passes through the next page's size, then settles on the stored
// page, whose item alone is pressed.
TEST_F(PrefDlgTest, OpeningSizeOrder)
{
    struct Case {
        qint64 stored;
        bool expert;
        std::vector<int> pages;
    };
    // Stored 6 without expert mode and stored 7 or -1 fall back to page 0 and pass through page 1;
    // stored 6 in expert mode passes through 0, since the page after the last wraps round.
    const Case cases[] = {
        {0, false, {1, 0}}, {2, false, {3, 2}}, {5, false, {6, 5}}, {5, true, {6, 5}},
        {6, true, {0, 6}},  {6, false, {1, 0}}, {7, true, {1, 0}},  {-1, false, {1, 0}},
    };
    for (const Case& c : cases) {
        // A zero duration makes the content height final by the time InitApp returns, which the
        // height check below depends on.
        PrefDlg::setResizeDuration(0);
        // Built directly instead of through openPrefDlg, so no controls are loaded and only
        // pExpert and the stored page drive the opening.
        PrefDlg dlg;
        dlg.pExpert = c.expert;
        QSignalSpy moved(&dlg, &PrefDlg::pageMoved);
        dlg.InitApp(c.stored, false);
        std::vector<int> pages;
        for (const auto& args : moved) {
            pages.push_back(args.at(0).toInt());
            // Each pageMoved carries the page number and then the size; the size is checked
            // against the height of the page just reported.
            EXPECT_EQ(args.at(1).toSize(), QSize(540, PrefPages::page(pages.back())->height));
        }
        EXPECT_EQ(pages, c.pages) << c.stored;
        const int shown = c.pages.back();
        EXPECT_EQ(dlg.currentPage(), shown);
        EXPECT_EQ(dlg.content()->height(), PrefPages::page(shown)->height);
        EXPECT_EQ(checkedItems(dlg), QStringList{QString::fromLatin1(PrefPages::page(shown)->item)});
    }
}

TEST_F(PrefDlgTest, AnimatedResizeEndsAtThePageSize)
{
    auto dlg = open(false, 0);
    // Set after opening so only this click animates; the page number changes at once, while
    // QTRY_COMPARE polls until the height reaches page 2's 160.
    PrefDlg::setResizeDuration(40);
    clickToolItem(*dlg, item(*dlg, 2));
    EXPECT_EQ(dlg->currentPage(), 2) << "the page changes at once";
    QTRY_COMPARE(dlg->content()->height(), 160);
    // The bottom row sits 60 pixels above the content's bottom edge, so with height 160
    // Separator1's top is at 100.
    EXPECT_EQ(dlg->control<QWidget>("Separator1")->geometry().top(), 160 - 60) << "the bottom row follows";
    PrefDlg::setResizeDuration(0);
}

TEST_F(PrefDlgTest, ResetButtonsPutTheDefaultColoursBack)
{
    // The colour defaults are set up before the window opens, and the last row's default is read
    // from the active palette.
    AppInit::InitColor();
    auto dlg = open(false, 0);
    const QColor highlight = QApplication::palette().color(QPalette::Active, QPalette::Highlight);
    // PushButton4's default packs the palette highlight as 0xRRGGBB; a highlight of (48, 140, 198)
    // gives 0x308CC6.
    const std::tuple<const char*, const char*, qint64> cases[] = {
        {"PushButton7", "Canvas4", 0xD7DDE5},
        {"PushButton8", "Canvas1", 0xFFFFC0},
        {"PushButton4", "Canvas2", (highlight.red() << 16) | (highlight.green() << 8) | highlight.blue()},
        {"PushButton5", "Canvas3", 0x0000FF},
    };
    // Every well first gets the same marker colour, so a well still showing it after a click
    // proves that click did not touch it.
    for (const auto& [button, well, colour] : cases)
        dlg->well(QString::fromLatin1(well))->Clr = 0x123456;
    int reset = 0;
    // After the k-th button the first k wells hold their defaults and the rest the marker; after
    // PushButton8, Canvas4 and Canvas1 are reset while Canvas2 and Canvas3 still hold 0x123456.
    for (const auto& [button, well, colour] : cases) {
        click(*dlg, button);
        ++reset;
        int index = 0;
        for (const auto& [b2, other, c2] : cases) {
            // Each button resets its own row's well only.
            const qint64 want = index < reset ? c2 : 0x123456;
            EXPECT_EQ(dlg->well(QString::fromLatin1(other))->Clr, want) << button << " " << other;
            ++index;
        }
    }
}

TEST_F(PrefDlgTest, ColourWellOpensTheChooserOnRelease)
{
    // The fake chooser records each start colour and prompt and answers from its queue;
    // std::nullopt stands for a cancelled chooser.
    FakeColourChooser chooser;
    auto dlg = open(false, 0);
    ClrCanvas* well = dlg->well("Canvas1");
    well->Clr = 0x102030;

    chooser.answers = {std::nullopt};
    QTest::mouseClick(well, Qt::LeftButton, {}, QPoint(1, 1));
    ASSERT_EQ(chooser.starts.size(), 1);
    // The well's packed 0x102030 reaches the chooser split into red 0x10, green 0x20 and blue
    // 0x30.
    EXPECT_EQ(chooser.starts[0], QColor(0x10, 0x20, 0x30));
    EXPECT_EQ(chooser.prompts[0], QStringLiteral("色を指定して下さい。"));
    EXPECT_EQ(well->Clr, 0x102030) << "a cancelled chooser changes nothing";

    // The answer carries alpha 40, but the well keeps only the RGB bytes, and its painted inside
    // at (10, 10) is opaque red while its edge pixel at (0, 0) stays black.
    chooser.answers = {QColor(255, 0, 0, 40)};
    QTest::mouseClick(well, Qt::LeftButton);
    EXPECT_EQ(well->Clr, 0xFF0000) << "no alpha reaches the well";
    EXPECT_EQ(well->grab().toImage().pixelColor(10, 10), QColor(255, 0, 0));
    EXPECT_EQ(well->grab().toImage().pixelColor(0, 0), QColor(0, 0, 0));

    // A press dragged off the well before release opens nothing.
    QTest::mousePress(well, Qt::LeftButton);
    // Releasing 20 pixels past the right edge opens no chooser, so the count stays at the two
    // opened so far.
    QTest::mouseRelease(well, Qt::LeftButton, {}, QPoint(well->width() + 20, 5));
    EXPECT_EQ(chooser.starts.size(), 2);
    EXPECT_EQ(well->focusPolicy(), Qt::NoFocus);
}

TEST_F(PrefDlgTest, AreaPopUpRowsAndSelection)
{
    // Opened on page 3, the page that holds the area pop-up.
    auto dlg = open(false, 3);
    QComboBox* menu = dlg->PopupMenu1();
    // openPrefDlg has already filled this menu; calling InitPopup again must still leave exactly
    // 17 rows and no duplicates.
    dlg->InitPopup(menu);
    ASSERT_EQ(menu->count(), 17);
    for (int row = 0; row < 17; ++row) {
        const int area = PrintSettingGlobal::areaForPopupRow(row);
        // Row 8 maps to area 0 and its text is not compared; every other row shows the area name
        // that areaForPopupRow gives for it.
        if (row == 8)
            EXPECT_EQ(area, 0);
        else
            EXPECT_EQ(menu->itemText(row), PrintSettingGlobal::psgAreaName[static_cast<size_t>(area)]) << row;
    }
    EXPECT_EQ(menu->itemText(0), QStringLiteral("縦 - A4"));
    EXPECT_EQ(menu->itemText(9), QStringLiteral("横 - A4"));
    EXPECT_EQ(menu->itemText(16), QStringLiteral("横 - L"));
}

TEST_F(PrefDlgTest, MarginAndCutMarkFieldsFollowTheirBoxes)
{
    // With gPref zeroed both boxes start unticked, so their fields and labels start disabled.
    auto dlg = open(true, 3);
    auto enabled = [&dlg](const char* name) { return dlg->control<QWidget>(QString::fromLatin1(name))->isEnabled(); };
    EXPECT_FALSE(enabled("TextField1"));
    EXPECT_FALSE(enabled("Label2"));
    EXPECT_FALSE(enabled("Label3"));
    click(*dlg, "CheckBox11");
    EXPECT_TRUE(enabled("TextField1"));
    EXPECT_TRUE(enabled("Label2"));
    EXPECT_TRUE(enabled("Label3"));

    clickToolItem(*dlg, dlg->pRegUserBtn);
    EXPECT_FALSE(enabled("TextField2"));
    click(*dlg, "CheckBox16");
    EXPECT_TRUE(enabled("TextField2"));
    EXPECT_TRUE(enabled("Label4"));
    // CheckBox17 stays disabled even after its neighbouring box is ticked.
    EXPECT_FALSE(enabled("CheckBox17")) << "no preference holds it";
}

TEST_F(PrefDlgTest, HiddenPageListTakesNoFocusAndShowsPagesThatExist)
{
    for (const bool expert : {false, true}) {
        auto dlg = open(expert, 0);
        // The list starts empty and is filled here from listNames, so the test controls its rows.
        QListWidget* list = dlg->ListBox1();
        EXPECT_EQ(list->count(), 0);
        EXPECT_EQ(list->focusPolicy(), Qt::NoFocus);
        // The list must be either off the window's left edge or have no visible region, so it
        // never appears to the user.
        EXPECT_FALSE(list->visibleRegion().boundingRect().isValid() && list->geometry().right() >= 0);
        for (const QString& n : PrefPages::listNames(expert))
            list->addItem(n);
        for (int row = 0; row < list->count(); ++row) {
            list->setCurrentRow(row);
            EXPECT_EQ(dlg->currentPage(), PrefPages::pageForListRow(row, expert)) << row;
            EXPECT_LT(dlg->currentPage(), PrefPages::kPageCount);
        }
        // Selecting rows through the list switches pages but leaves the title of page 0, where the
        // window opened.
        EXPECT_EQ(dlg->windowTitle(), QStringLiteral("環境設定カラー")) << "title stays";
        list->clearSelection();
        // Clearing the selection takes the window back to page 0.
        EXPECT_EQ(dlg->currentPage(), 0);
    }
}

} // namespace
