// Whole runs of the preferences dialog: every page edited, then saved or
// cancelled, and what reached the preferences and the preferences file.

#include "prefrunfixture.h"

#include "core/preffile.h"
#include "core/prefstore.h"
#include "prefs/clrcanvas.h"
#include "prefs/toolbarprefdlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>

namespace {

using Edits = std::function<void(PrefDlg&, FakeColourChooser&)>;

// One page's run: the edits to make, the gPref entries a save must change, and whether the save
// must report a volume change, which the run records in applied.
struct PageCase {
    int page;
    Edits edit;
    std::map<int, qint64> saved;   // gPref entries that "保存" changes
    bool volumeChanged = false;
};

// Selecting everything first makes the typed text replace the field's contents, and keyClicks
// sends real key events so the dialog's edit handlers run.
void setText(PrefDlg& dlg, const char* field, const char* text)
{
    auto* edit = dlg.control<QLineEdit>(QString::fromLatin1(field));
    edit->selectAll();
    QTest::keyClicks(edit, QString::fromUtf8(text));
}

std::vector<PageCase> pageCases()
{
    return {
        {0,
         [](PrefDlg& dlg, FakeColourChooser& chooser) {
             // The answers are used in the order the wells are clicked; the second carries alpha
             // 10 but is saved as 0x445566, without the alpha byte.
             chooser.answers = {QColor(0x11, 0x22, 0x33), QColor(0x44, 0x55, 0x66, 10), QColor(0x77, 0x88, 0x99),
                                QColor(0xAA, 0xBB, 0xCC)};
             for (const char* well : {"Canvas4", "Canvas1", "Canvas2", "Canvas3"})
                 click(dlg, well);
             click(dlg, "CheckBox2");
         },
         {{prefLsClr, 0x112233}, {prefBkClr, 0x445566}, {prefSeClr, 0x778899}, {prefGxClr, 0xAABBCC},
          {prefMarkGxFolder, 0}}},
        {1,
         [](PrefDlg& dlg, FakeColourChooser&) {
             for (const char* box : {"CheckBox3", "CheckBox6", "CheckBox18", "CheckBox10"})
                 click(dlg, box);
         },
         {{prefExifRotate, 0}, {prefNoThumb, 1}, {prefPlainImages, 1}, {prefShowExtn, 1}}},
        {2,
         [](PrefDlg& dlg, FakeColourChooser&) {
             click(dlg, "CheckBox8");
             click(dlg, "CheckBox9");
         },
         {{prefCamAutoSelect, 1}, {prefCamEject, 1}}},
        {3,
         [](PrefDlg& dlg, FakeColourChooser&) {
             // setCurrentIndex alone does not emit activated, which Qt sends only for user
             // choices, so the signal is emitted by hand for the dialog to react; row 9 is saved
             // as area 9.
             dlg.PopupMenu1()->setCurrentIndex(9);
             emit dlg.PopupMenu1()->activated(9);
             click(dlg, "CheckBox14");
             click(dlg, "CheckBox15");
             click(dlg, "CheckBox11");
             // Lengths are stored in tenths: "2.5" is saved as 25, just as "4.5" becomes 45, "3"
             // becomes 30 and "-1.5" becomes -15 elsewhere.
             setText(dlg, "TextField1", "2.5");
         },
         {{prefPrtDefaultArea, 9}, {prefPrtShowFrame, 0}, {prefPrtAutoRotate, 1}, {prefPrtForceBottom, 1},
          {prefPrtBottomMargin, 25}}},
        {4,
         [](PrefDlg& dlg, FakeColourChooser&) {
             click(dlg, "RadioButton1");
             click(dlg, "CheckBox12");
             click(dlg, "CheckBox13");
         },
         {{prefPrtResolution, 1}, {prefPrtNoDialog2nd, 1}, {prefPrtKeepSetup, 1}}},
        {5,
         [](PrefDlg& dlg, FakeColourChooser&) {
             // RadioButton5 saves volume mode 2, and this is the only case whose save reports a
             // volume change.
             click(dlg, "RadioButton5");
             click(dlg, "CheckBox1");
         },
         {{prefVolumeMode, 2}, {prefBeep, 0}},
         true},
        {6,
         [](PrefDlg& dlg, FakeColourChooser&) {
             click(dlg, "CheckBox5");
             click(dlg, "CheckBox16");
             setText(dlg, "TextField2", "-1.5");
         },
         {{prefKeepExpert, 1}, {prefPrtCutMarks, 1}, {prefPrtCutMarkAdj, -15}}},
    };
}

// Opens on the first page and goes to the case's page with the toolbar.
void goToPage(PrefDlg& dlg, int page)
{
    // The expert page is reached through pRegUserBtn, which exists only when the run is in expert
    // mode.
    QAction* item = page == 6 ? dlg.pRegUserBtn : dlg.ToolbarPrefDlg1()->pageItem(page);
    ASSERT_NE(item, nullptr);
    // The run opens on page 0 here, so no click is needed to reach it.
    if (page != 0)
        clickToolItem(dlg, item);
    ASSERT_EQ(dlg.currentPage(), page);
}

TEST(PrefDlgRun, SavingEachPageStoresItsControlsAndReachesTheFile)
{
    for (const PageCase& c : pageCases()) {
        PrefRun run;
        // Alt is held only for the expert page's case, since that page exists only in expert mode.
        run.altHeld = c.page == 6;
        const auto before = gPref;
        run.run([&c, &run](PrefDlg& dlg) {
            goToPage(dlg, c.page);
            c.edit(dlg, run.chooser);
            click(dlg, "PushButton2");
            EXPECT_FALSE(dlg.isVisible());
        });
        // A save changes only the case's entries plus prefLastPage, which records the page shown
        // when the dialog closed.
        auto expected = before;
        for (const auto& [index, value] : c.saved)
            expected[static_cast<size_t>(index)] = value;
        expected[prefLastPage] = c.page;
        EXPECT_EQ(gPref, expected) << "page " << c.page;
        // Each save applies exactly once and reports whether the volume mode changed.
        EXPECT_EQ(run.applied, QList<bool>{c.volumeChanged}) << "page " << c.page;
        EXPECT_TRUE(run.alerts.shown.isEmpty());

        QTemporaryDir dir;
        ASSERT_TRUE(Preferences::instance().save(dir.path()));
        // gPref is reset to its old values first, so matching afterwards proves the file itself
        // carried the saved values.
        gPref = before;
        ASSERT_TRUE(PrefStore::LoadPref2(dir.filePath(QStringLiteral("pref2"))));
        EXPECT_EQ(gPref, expected) << "the file holds what was saved, page " << c.page;
    }
}

TEST(PrefDlgRun, CancellingEachPageKeepsEverythingButThePageShown)
{
    for (const PageCase& c : pageCases()) {
        PrefRun run;
        run.altHeld = c.page == 6;
        const auto before = gPref;
        run.run([&c, &run](PrefDlg& dlg) {
            goToPage(dlg, c.page);
            c.edit(dlg, run.chooser);
            // On page 0 the reset buttons are pressed as well, to show that a cancel discards
            // their changes too.
            if (c.page == 0) {
                click(dlg, "PushButton7");   // resets change nothing either
                click(dlg, "PushButton4");
            }
            click(dlg, "PushButton1");
            EXPECT_FALSE(dlg.isVisible());
        });
        auto expected = before;
        // Even a cancel stores the page shown, so prefLastPage is the only entry expected to
        // differ.
        expected[prefLastPage] = c.page;
        EXPECT_EQ(gPref, expected) << "page " << c.page;
        EXPECT_TRUE(run.applied.isEmpty());
    }
}

TEST(PrefDlgRun, EscapeCancels)
{
    PrefRun run;
    const auto before = gPref;
    run.run([](PrefDlg& dlg) {
        click(dlg, "CheckBox2");
        // Escape closes the window as a cancel, so the CheckBox2 click is discarded and nothing is
        // applied.
        QTest::keyClick(&dlg, Qt::Key_Escape);
        EXPECT_FALSE(dlg.isVisible());
    });
    EXPECT_EQ(gPref, before);
    EXPECT_TRUE(run.applied.isEmpty());
}

TEST(PrefDlgRun, ReturnSaves)
{
    PrefRun run;
    run.run([](PrefDlg& dlg) {
        goToPage(dlg, 3);
        click(dlg, "CheckBox11");
        setText(dlg, "TextField1", "4.5");
        // Return in the margin field saves the whole dialog: "4.5" becomes 45 and the run applies
        // once.
        QTest::keyClick(dlg.control<QLineEdit>(QStringLiteral("TextField1")), Qt::Key_Return);
        EXPECT_FALSE(dlg.isVisible());
    });
    EXPECT_EQ(gPref[prefPrtBottomMargin], 45);
    EXPECT_EQ(run.applied.size(), 1);
}

TEST(PrefDlgRun, SavingUnchangedWritesTheSameValues)
{
    PrefRun run;
    const auto before = gPref;
    // Saving with no edits still applies once, reporting no volume change, and rewrites the same
    // values.
    run.run([](PrefDlg& dlg) { click(dlg, "PushButton2"); });
    EXPECT_EQ(gPref, before);
    EXPECT_EQ(run.applied, QList<bool>{false});
}

TEST(PrefDlgRun, UnusableMarginIsReportedAndTheDialogStays)
{
    PrefRun run;
    const auto before = gPref;
    run.run([&run](PrefDlg& dlg) {
        goToPage(dlg, 3);
        click(dlg, "CheckBox11");
        // "abc" is refused with one alert naming the margin; the window stays open with pReturn
        // false until "3" is accepted and saved as 30.
        setText(dlg, "TextField1", "abc");
        click(dlg, "PushButton2");
        ASSERT_EQ(run.alerts.shown.size(), 1);
        EXPECT_TRUE(run.alerts.shown[0].message.contains(QStringLiteral("下余白値")));
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_FALSE(dlg.pReturn);
        setText(dlg, "TextField1", "3");
        click(dlg, "PushButton2");
        EXPECT_TRUE(dlg.pReturn);
    });
    EXPECT_EQ(gPref[prefPrtBottomMargin], 30);
    EXPECT_EQ(gPref[prefPrtForceBottom], 1);
    EXPECT_EQ(run.applied.size(), 1);
    (void)before;
}

TEST(PrefDlgRun, ExpertModeFromAltOrTheStoredMode)
{
    // Alt held, stored mode, expert, box shown ticked
    const std::tuple<bool, qint64, bool, bool> cases[] = {
        {false, 0, false, false}, {true, 0, true, false}, {false, 1, true, true},
        {false, 2, false, false}, {true, 1, true, true},
    };
    for (const auto& [alt, stored, expert, ticked] : cases) {
        PrefRun run;
        run.altHeld = alt;
        gPref[prefKeepExpert] = stored;
        run.run([&](PrefDlg& dlg) {
            EXPECT_EQ(dlg.pExpert, expert);
            EXPECT_EQ(dlg.pRegUserBtn != nullptr, expert);
            EXPECT_EQ(dlg.control<QCheckBox>(QStringLiteral("CheckBox5"))->isChecked(), ticked);
            click(dlg, "PushButton2");
        });
        // In expert mode the save writes the box's state, so Alt with stored 0 saves 0; outside
        // expert mode the stored value is left as it was, so 2 stays 2.
        EXPECT_EQ(gPref[prefKeepExpert], expert ? (ticked ? 1 : 0) : stored) << alt << " " << stored;
    }
}

TEST(PrefDlgRun, StoredPageOpensWhenThisRunShowsIt)
{
    // stored page, expert, page shown and stored again
    const std::tuple<qint64, bool, int> cases[] = {{4, false, 4}, {6, false, 0}, {6, true, 6}, {9, true, 0}};
    for (const auto& [stored, expert, shown] : cases) {
        PrefRun run;
        run.altHeld = expert;
        gPref[prefLastPage] = stored;
        run.run([&](PrefDlg& dlg) {
            EXPECT_EQ(dlg.currentPage(), shown);
            click(dlg, "PushButton1");
        });
        EXPECT_EQ(gPref[prefLastPage], shown);
    }
}

// A stored length outside its field's range, with its box ticked, never
// blocks "保存" about a field the user did not touch, even where the field
// is not shown (the expert page outside expert mode).
TEST(PrefDlgRun, StoredLengthOutsideItsRangeNeverBlocksSaving)
{
    // box, length, stored length, expert
    const std::tuple<int, int, qint64, bool> cases[] = {
        {prefPrtCutMarks, prefPrtCutMarkAdj, 1500, false},
        {prefPrtCutMarks, prefPrtCutMarkAdj, -75807, true},
        {prefPrtForceBottom, prefPrtBottomMargin, 75807, false},
        {prefPrtForceBottom, prefPrtBottomMargin, 501, true},
    };
    for (const auto& [box, length, stored, expert] : cases) {
        PrefRun run;
        run.altHeld = expert;
        // The box is ticked and its length set outside the field's range, with the expert page
        // sometimes hidden, as in the non-expert 1500 case.
        gPref[static_cast<size_t>(box)] = 1;
        gPref[static_cast<size_t>(length)] = stored;
        run.run([](PrefDlg& dlg) {
            // The only edit is on another page, so the out-of-range length is never touched and
            // must pass through the save unchanged.
            click(dlg, "CheckBox2");   // an edit elsewhere
            click(dlg, "PushButton2");
            EXPECT_TRUE(dlg.pReturn);
        });
        EXPECT_TRUE(run.alerts.shown.isEmpty()) << length << " " << stored;
        EXPECT_EQ(run.applied.size(), 1);
        EXPECT_EQ(gPref[prefMarkGxFolder], 0);
        EXPECT_EQ(gPref[static_cast<size_t>(length)], stored);
        EXPECT_EQ(gPref[static_cast<size_t>(box)], 1);
    }
}

// A refused "保存" shows the refused field's page and puts the focus there,
// whichever page the user pressed it on.
TEST(PrefDlgRun, RefusedSaveShowsTheFieldAndFocusesIt)
{
    struct Case {
        int page;
        const char* box;
        const char* field;
        const char* message;
    };
    const Case cases[] = {
        {3, "CheckBox11", "TextField1", "下余白値"},
        {6, "CheckBox16", "TextField2", "トンボ位置の微調整"},
    };
    for (const Case& c : cases) {
        // The invalid value is typed on the field's own page and "保存" is pressed on page 0, on
        // page 4 or on that same page; for that last one no extra click is made.
        for (const int pressedOn : {0, 4, c.page}) {
            PrefRun run;
            // Alt is held in every case because the cut-mark field lives on the expert page.
            run.altHeld = true;
            run.run([&](PrefDlg& dlg) {
                goToPage(dlg, c.page);
                click(dlg, c.box);
                setText(dlg, c.field, "abc");
                if (pressedOn != c.page) {
                    clickToolItem(dlg, dlg.ToolbarPrefDlg1()->pageItem(pressedOn));
                    ASSERT_EQ(dlg.currentPage(), pressedOn);
                }
                click(dlg, "PushButton2");
                ASSERT_EQ(run.alerts.shown.size(), 1);
                EXPECT_TRUE(run.alerts.shown[0].message.contains(QString::fromUtf8(c.message)));
                EXPECT_FALSE(dlg.pReturn);
                // The refusal brings back the field's page, presses its item, focuses the field
                // and selects the refused text, so it can be retyped at once.
                EXPECT_EQ(dlg.currentPage(), c.page) << c.field << " pressed on " << pressedOn;
                QAction* item = c.page == 6 ? dlg.pRegUserBtn : dlg.ToolbarPrefDlg1()->pageItem(c.page);
                EXPECT_TRUE(item->isChecked()) << c.field;
                auto* field = dlg.control<QLineEdit>(QString::fromLatin1(c.field));
                EXPECT_EQ(dlg.focusWidget(), field) << c.field << " pressed on " << pressedOn;
                EXPECT_EQ(field->selectedText(), QStringLiteral("abc"));
                // Cancelling afterwards shows that the refused save applied nothing.
                click(dlg, "PushButton1");
            });
            EXPECT_TRUE(run.applied.isEmpty());
        }
    }
}

// A preferences file holding a choice outside its set: the load, the
// dialog and a save that changes nothing all agree on the preference's
// default.
TEST(PrefDlgRun, LoadedChoicesOutsideTheirSetsShowAsTheirDefaults)
{
    struct Case {
        int index;
        qint64 stored, loaded;
        const char* shown;   // the radio button on, or nullptr
        int page;            // the page the dialog opens on
        int areaRow;         // the pop-up's row
    };
    // Out-of-set values load as defaults: volume mode 5 or -1 loads as 0 and shows RadioButton3,
    // resolution 3 or 0 loads as 5 with RadioButton2, area 8 or 40 loads as 1 on row 1, and page 9
    // loads as 0.
    const Case cases[] = {
        {prefVolumeMode, 5, 0, "RadioButton3", 0, 1},
        {prefVolumeMode, -1, 0, "RadioButton3", 0, 1},
        {prefVolumeMode, 2, 2, "RadioButton5", 0, 1},
        {prefPrtResolution, 3, 5, "RadioButton2", 0, 1},
        {prefPrtResolution, 0, 5, "RadioButton2", 0, 1},
        {prefPrtResolution, 1, 1, "RadioButton1", 0, 1},
        {prefLastPage, 9, 0, nullptr, 0, 1},
        {prefLastPage, 6, 6, nullptr, 6, 1},
        {prefLastPage, 5, 5, nullptr, 5, 1},
        {prefPrtDefaultArea, 8, 1, nullptr, 0, 1},
        {prefPrtDefaultArea, 40, 1, nullptr, 0, 1},
        {prefPrtDefaultArea, 9, 9, nullptr, 0, 9},
    };
    for (const Case& c : cases) {
        PrefRun run;
        run.altHeld = true;   // the expert page exists in this run
        QTemporaryDir dir;
        PrefFile::Contents contents;
        // The file starts as a copy of the current numbers, so only the case's entry differs from
        // gPref; one string entry is written as well.
        for (const qint64 v : gPref)
            contents.numbers.append(v);
        contents.numbers[c.index] = c.stored;
        contents.strings = {QStringLiteral("50")};
        QFile file(dir.filePath(QStringLiteral("pref2")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(PrefFile::write(contents));
        file.close();
        // Loading replaces gPref with the file's numbers, with any out-of-set choice replaced by
        // its default.
        Preferences::instance().load(dir.path());
        EXPECT_EQ(gPref[static_cast<size_t>(c.index)], c.loaded) << c.index << " stored " << c.stored;
        const auto loaded = gPref;

        run.run([&c](PrefDlg& dlg) {
            if (c.shown) {
                EXPECT_TRUE(dlg.control<QRadioButton>(QString::fromLatin1(c.shown))->isChecked())
                    << c.index << " stored " << c.stored;
            }
            EXPECT_EQ(dlg.currentPage(), c.page) << c.index << " stored " << c.stored;
            EXPECT_EQ(dlg.PopupMenu1()->currentIndex(), c.areaRow) << c.index << " stored " << c.stored;
            click(dlg, "PushButton2");
        });
        // Saving with no edits must give back exactly what was loaded, so the dialog shows the
        // same defaults that the load chose.
        EXPECT_EQ(gPref, loaded) << "a save that changes nothing: " << c.index << " stored " << c.stored;
        EXPECT_EQ(run.applied, QList<bool>{false}) << c.index << " stored " << c.stored;
    }
}

} // namespace
