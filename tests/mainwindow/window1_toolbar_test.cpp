/*
 * Tests the toolbar the window builds. Its items are the menu bar's QActions, looked up by tag,
 * and their enabling follows the CommandInputs that the window's state source returns.
 * Customisation goes through a ToolbarCustomizer injected into the window. The chosen arrangement
 * and the toolbar's visibility are kept in the scratch config folder, where a window built later
 * finds them.
 */
#include "core/globals.h"
#include "app/menubar.h"
#include "mainwindow/cocoatoolbar.h"
#include "mainwindow/toolbarcustomizedialog.h"
#include "mainwindow/toolbaritems.h"
#include "mainwindow/window1.h"
#include "support/scopedenv.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Records the identifier list the window offers and returns a fixed answer; an empty optional
// stands for a cancelled customisation, which leaves the layout unchanged.
class ScriptedCustomizer : public ToolbarCustomizer {
public:
    explicit ScriptedCustomizer(std::optional<QStringList> answer) : answer_(std::move(answer)) {}
    std::optional<QStringList> customize(QWidget*, const QStringList& current) override
    {
        offered = current;
        return answer_;
    }
    QStringList offered;

private:
    std::optional<QStringList> answer_;
};

class Window1ToolbarTest : public ::testing::Test {
protected:
    // Reads the state of the item's QAction, not of its button, so it works before the window is
    // shown.
    static bool enabled(Window1& w, int tag) { return w.toolbar()->itemAction(tag)->isEnabled(); }

    fixture::ScopedPrefs prefs_;
    // The arrangement is kept in the preferences folder: use a scratch one.
    QTemporaryDir config_;
    // Declared after config_, so the scratch path already exists when the variable is set.
    fixture::ScopedEnv configEnv_{"XDG_CONFIG_HOME", QFile::encodeName(config_.path())};
};

} // namespace

TEST_F(Window1ToolbarTest, ItemsAreTheMenuCommandsInTheDefaultArrangement)
{
    Window1 w;
    ASSERT_NE(w.toolbar(), nullptr);
    EXPECT_EQ(w.toolbar()->layoutIdentifiers(), ToolbarItems::defaultIdentifiers());
    MenuBar1* bar = MenuBar1::instance();
    EXPECT_EQ(w.toolbar()->itemAction(602), bar->item("ThmbL"));
    EXPECT_EQ(w.toolbar()->itemAction(608), bar->item("FilePrint"));
    EXPECT_EQ(w.toolbar()->itemAction(604), w.exifInfoAction());
    EXPECT_EQ(bar->item("FilePrint")->text(), "プリント...");
    EXPECT_EQ(bar->item("FilePrint")->iconText(), "プリント");
}

TEST_F(Window1ToolbarTest, EnablingFollowsSelectionAndPrintList)
{
    Window1 w;
    CommandInputs state;
    state.hasPrintSetting = true;
    state.itemCount = 5;
    w.setStateSource([&state] { return state; });

    // With no selection, the selection and print-list tags 602 to 608 are off, while page setup,
    // preferences and reload (601, 609, 610) stay on.
    w.SetBtnStat(0);
    for (int tag : {602, 603, 604, 605, 606, 607, 608})
        EXPECT_FALSE(enabled(w, tag)) << tag;
    for (int tag : {601, 609, 610})
        EXPECT_TRUE(enabled(w, tag)) << tag;

    state.printStat = 0;
    w.SetBtnStat(1);
    EXPECT_TRUE(enabled(w, 602));
    EXPECT_TRUE(enabled(w, 604));
    EXPECT_TRUE(enabled(w, 605));
    EXPECT_FALSE(enabled(w, 606));

    state.printStat = 2;
    state.printListCount = 1;
    w.SetBtnStat(2);
    EXPECT_TRUE(enabled(w, 603));
    EXPECT_FALSE(enabled(w, 604));   // no Exif window for several pictures
    EXPECT_TRUE(enabled(w, 605));
    EXPECT_TRUE(enabled(w, 606));
    EXPECT_TRUE(enabled(w, 607));
    EXPECT_FALSE(enabled(w, 608));
    w.show();
    // The shown buttons mirror their actions' enabled state.
    EXPECT_FALSE(w.toolbar()->itemButton(604)->isEnabled());
    EXPECT_TRUE(w.toolbar()->itemButton(606)->isEnabled());
}

TEST_F(Window1ToolbarTest, CustomisationAndVisibilitySurviveARestart)
{
    // This arrangement leaves out tag 601, so after customising, that item has no button.
    const QStringList chosen{"My ListReload Toolbar Item", ToolbarItems::kFlexibleSpaceItem,
                             "My Pref Toolbar Item"};
    {
        Window1 w;
        w.show();
        auto customizer = std::make_unique<ScriptedCustomizer>(chosen);
        ScriptedCustomizer* seen = customizer.get();
        w.setToolbarCustomizer(std::move(customizer));
        // Triggering the customise command offers the current identifiers to the customizer and
        // applies its answer as the new layout.
        MenuBar1::instance()->item("ViewCustomize")->trigger();
        EXPECT_EQ(seen->offered, ToolbarItems::defaultIdentifiers());
        EXPECT_EQ(w.toolbar()->layoutIdentifiers(), chosen);
        EXPECT_EQ(w.toolbar()->itemButton(601), nullptr);
        EXPECT_NE(w.toolbar()->itemButton(610), nullptr);

        MenuBar1::instance()->item("ViewAppear")->trigger();
        EXPECT_TRUE(w.toolbar()->isHidden());
        EXPECT_EQ(MenuBar1::instance()->item("ViewAppear")->text(), "ツールバーを表示");
        // The first window is closed before the next window reads the saved arrangement and the
        // hidden toolbar.
        w.close();
    }
    {
        Window1 w;
        EXPECT_EQ(w.toolbar()->layoutIdentifiers(), chosen);
        EXPECT_TRUE(w.toolbar()->isHidden());
        EXPECT_EQ(MenuBar1::instance()->item("ViewAppear")->text(), "ツールバーを表示");
        w.show();
        MenuBar1::instance()->item("ViewAppear")->trigger();
        EXPECT_FALSE(w.toolbar()->isHidden());
        // A cancelled customisation changes nothing.
        w.setToolbarCustomizer(std::make_unique<ScriptedCustomizer>(std::nullopt));
        MenuBar1::instance()->item("ViewCustomize")->trigger();
        EXPECT_EQ(w.toolbar()->layoutIdentifiers(), chosen);
    }
    Window1 again;
    // The second window showed the toolbar again, so a third window opens with it visible.
    EXPECT_FALSE(again.toolbar()->isHidden());
}
