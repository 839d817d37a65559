#pragma once
// A run of the preferences dialog driven by the test: default preferences,
// a colour chooser and caution alerts that answer at once, Alt as the test
// says, and the modal run replaced by the test's own steps.

#include "core/appinit.h"
#include "core/preferences.h"
#include "prefdlgfixture.h"
#include "prefs/colourchooser.h"
#include "prefs/prefdlgrun.h"
#include "prefs/toolbarprefdlg.h"
#include "support/fakecautionalert.h"

#include <QAbstractButton>
#include <QList>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <functional>

class FakeColourChooser : public ColourChooser {
public:
    FakeColourChooser() { PrefSeams::setColourChooser(this); }
    ~FakeColourChooser() override { PrefSeams::setColourChooser(nullptr); }
    FakeColourChooser(const FakeColourChooser&) = delete;
    FakeColourChooser& operator=(const FakeColourChooser&) = delete;

    std::optional<QColor> choose(QWidget*, const QColor& start, const QString& prompt) override
    {
        starts.append(start);
        prompts.append(prompt);
        if (answers.isEmpty())
            return std::nullopt;
        return answers.takeFirst();
    }

    QList<std::optional<QColor>> answers;
    QList<QColor> starts;
    QStringList prompts;
};

class PrefRun {
public:
    PrefRun()
    {
        useApplicationFont();
        AppInit::InitColor();
        AppInit::InitPref(QColor(51, 153, 255));
        PrefDlg::setResizeDuration(0);
        PrefDlgRun::setAltHeldProbe([this] { return altHeld; });
    }
    ~PrefRun()
    {
        PrefDlgRun::setAltHeldProbe({});
        PrefDlgRun::setModalRunner({});
    }
    PrefRun(const PrefRun&) = delete;
    PrefRun& operator=(const PrefRun&) = delete;

    // Runs the dialog with `steps` in place of the user.
    void run(const std::function<void(PrefDlg&)>& steps)
    {
        PrefDlgRun::setModalRunner([&steps](PrefDlg& dlg) {
            dlg.show();
            steps(dlg);
        });
        PrefDlgRun::Target target{{gPref, print}, [this](bool changed) { applied.append(changed); }, nullptr};
        PrefDlgRun::ShowPrefDlg(target);
    }

    GlobalsGuard guard;
    FakeCautionAlert alerts;
    FakeColourChooser chooser;
    PrintPrefs print;
    bool altHeld = false;
    QList<bool> applied;
};

// Clicks a page item of the dialog's toolbar as the user does.
inline void clickToolItem(PrefDlg& dlg, QAction* item)
{
    auto* button = qobject_cast<QToolButton*>(dlg.ToolbarPrefDlg1()->widgetForAction(item));
    QTest::mouseClick(button, Qt::LeftButton);
}

// Clicks a control as the user does; check boxes and radio buttons on
// their indicator, where a click counts whatever the caption's length.
inline void click(PrefDlg& dlg, const char* name)
{
    QWidget* w = dlg.control<QWidget>(QString::fromLatin1(name));
    auto* button = qobject_cast<QAbstractButton*>(w);
    if (button && button->isCheckable())
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2));
    else
        QTest::mouseClick(w, Qt::LeftButton);
}
