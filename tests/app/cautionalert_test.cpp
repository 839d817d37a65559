/*
 * Tests the caution-alert entry points through a fake presenter, and the message-box presenter
 * through real QMessageBox windows. gCautionDlg clamps its button count to 1–3. It maps the answer
 * to result code 2 for the action button, 1 for cancel and 0 for the alternate, and an answer for
 * a button that was not shown reads as cancel. The message-box tests answer from a zero-delay
 * timer that is queued before present is called, so the click happens while the box is up.
 */
#include "app/cautionalert.h"
#include "core/globals.h"
#include "app/messageboxalert.h"
#include "support/fakecautionalert.h"
#include "support/globalsguard.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Passes all three captions, so the alternate caption's handling can be observed for any button
// count.
int ask(int buttons)
{
    return Globals::gCautionDlg(nullptr, buttons, QStringLiteral("接続する"),
                                QStringLiteral("キャンセル"), QStringLiteral("別"),
                                QStringLiteral("message"), QStringLiteral("explanation"));
}

} // namespace

TEST(CautionAlert, ButtonsShownForACount)
{
    // Requested and shown counts: below 1 shows 1 and above 3 shows 3, e.g. -1 → 1 and 99 → 3.
    const std::pair<int, int> cases[] = {{-1, 1}, {0, 1}, {1, 1}, {2, 2}, {3, 3}, {4, 3}, {99, 3}};
    for (const auto& [requested, shown] : cases) {
        GlobalsGuard guard;
        // A fresh fake for each case, so its recorded alerts start empty.
        FakeCautionAlert fake;
        ask(requested);
        ASSERT_EQ(fake.shown.size(), 1);
        EXPECT_EQ(fake.shown[0].buttons, shown) << requested;
        EXPECT_EQ(Globals::cautionButtonsShown(requested), shown);
    }
}

TEST(CautionAlert, ResultCodes)
{
    struct Case {
        int buttons;
        AlertAnswer answer;
        int result;
    };
    const Case cases[] = {
        {2, AlertAnswer::Action, 2},    {2, AlertAnswer::Cancel, 1},
        {2, AlertAnswer::None, 1},      {3, AlertAnswer::Alternate, 0},
        {3, AlertAnswer::Cancel, 1},    {1, AlertAnswer::Action, 2},
        {2, AlertAnswer::Alternate, 1},   // no alternate button was shown
    };
    for (const Case& c : cases) {
        FakeCautionAlert fake;
        fake.answers = {c.answer};
        EXPECT_EQ(ask(c.buttons), c.result) << c.buttons << " " << int(c.answer);
    }
}

TEST(CautionAlert, CaptionsAndTexts)
{
    FakeCautionAlert fake;
    QWidget parent;
    // An empty cancel caption is passed to show it stays empty rather than being filled with a
    // default.
    Globals::gCautionDlg(&parent, 2, QStringLiteral("接続する"), QString(), QStringLiteral("x"),
                         QStringLiteral("Kovara dizaのホームページに接続しますか？"),
                         QStringLiteral("explanation"));
    ASSERT_EQ(fake.shown.size(), 1);
    const CautionAlert& a = fake.shown[0];
    EXPECT_EQ(a.parent, &parent);
    EXPECT_EQ(a.actionCaption, "接続する");
    EXPECT_EQ(a.cancelCaption, "");
    EXPECT_EQ(a.alternateCaption, "");   // not shown with two buttons
    EXPECT_EQ(a.message, "Kovara dizaのホームページに接続しますか？");
    EXPECT_EQ(a.explanation, "explanation");
}

TEST(CautionAlert, BeepsOnlyWhenThePreferenceIsExactlyOne)
{
    GlobalsGuard guard;
    // Values on both sides of 1 check that the test is equality, not merely nonzero or positive.
    const std::pair<qint64, int> cases[] = {{1, 1}, {0, 0}, {2, 0}, {-1, 0}};
    for (const auto& [pref, beeps] : cases) {
        FakeCautionAlert fake;
        gPref[prefBeep] = pref;
        ask(2);
        EXPECT_EQ(fake.beeps, beeps) << pref;
    }
}

TEST(CautionAlert, OneButtonOkAlertKeepsItsResult)
{
    GlobalsGuard guard;
    FakeCautionAlert fake;
    // gTempInt is cleared first, so the 2 seen afterwards is the OK alert's result.
    gTempInt = 0;
    Globals::gCautionDlg1(nullptr, QStringLiteral("m"), QStringLiteral("e"));
    ASSERT_EQ(fake.shown.size(), 1);
    EXPECT_EQ(fake.shown[0].buttons, 1);
    EXPECT_EQ(fake.shown[0].actionCaption, "OK");
    EXPECT_EQ(gTempInt, 2);
}

namespace {

// Clicks the button with the given caption on the message box once it is up.
void clickWhenShown(const QString& caption)
{
    // Deferred until the box is up; a visible box without the caption is rejected, so the test
    // cannot hang waiting on it.
    QTimer::singleShot(0, [caption] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box || !box->isVisible())
                continue;
            for (QAbstractButton* b : box->buttons()) {
                if (b->text() == caption) {
                    b->click();
                    return;
                }
            }
            box->reject();
        }
    });
}

// The first visible message box among the top-level widgets, or null when none is up.
QMessageBox* visibleBox()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
            return box;
    }
    return nullptr;
}

} // namespace

TEST(MessageBoxAlert, AnswersFromTheClickedButton)
{
    MessageBoxAlert alert;
    CautionAlert a;
    // Three buttons with markup-looking texts; answers are matched by button caption.
    a.buttons = 3;
    a.actionCaption = QStringLiteral("保存");
    a.cancelCaption = QStringLiteral("キャンセル");
    a.alternateCaption = QStringLiteral("保存しない");
    a.message = QStringLiteral("<b>a.jpg</b>");
    a.explanation = QStringLiteral("<i>x</i>");

    const std::pair<QString, AlertAnswer> cases[] = {
        {a.actionCaption, AlertAnswer::Action},
        {a.cancelCaption, AlertAnswer::Cancel},
        {a.alternateCaption, AlertAnswer::Alternate},
    };
    // Each round queues a click on one caption; present then blocks until that click answers it.
    for (const auto& [caption, answer] : cases) {
        clickWhenShown(caption);
        EXPECT_EQ(alert.present(a), answer) << caption.toStdString();
    }
}

TEST(MessageBoxAlert, ShowsOnlyTheAskedButtonsAndPlainText)
{
    MessageBoxAlert alert;
    CautionAlert a;
    a.buttons = 1;
    a.actionCaption = QStringLiteral("OK");
    a.message = QStringLiteral("<b>a.jpg</b>");
    a.explanation = QStringLiteral("<i>x</i>");
    int buttonCount = -1;
    Qt::TextFormat format = Qt::RichText, infoFormat = Qt::RichText;
    // Inspects the box while it is up, then clicks its only button to end present.
    QTimer::singleShot(0, [&] {
        QMessageBox* box = visibleBox();
        if (!box)
            return;
        buttonCount = int(box->buttons().size());
        format = box->textFormat();
        // The informative text sits in a label found by Qt's internal object name; if that label
        // is absent, infoFormat stays RichText.
        if (auto* info = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
            infoFormat = info->textFormat();
        box->buttons().first()->click();
    });
    EXPECT_EQ(alert.present(a), AlertAnswer::Action);
    EXPECT_EQ(buttonCount, 1);
    // Plain-text formats mean the markup in the message and the explanation is shown literally.
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(infoFormat, Qt::PlainText);
}
