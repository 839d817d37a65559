/*
 * Checks PrintSetting's page setup against the fake platform and alerts. PrintSetup runs the
 * platform dialog and fills pPrintSetup with the setup text and the paper and margins in whole
 * points. GetMargin asks until a setup exists or the user gives up. InitApp restores the
 * printSetup file in the preferences folder through the platform, and CloseApp writes it back.
 * pPref[3] turns that keeping on, while pPref[8] and pPref[9] force the bottom margin.
 */
#include "print/fakeprintplatform.h"
#include "support/filesizelimit.h"
#include "support/globalsguard.h"
#include "print/pagesetupfile.h"
#include "print/printsetting.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

// The pPrintSetup key that holds the platform's setup text.
const QString kSetup = QStringLiteral("SetupString");

class PageSetup : public ::testing::Test {
protected:
    // The platform and alerts are wired in before any call. The folder is a fresh temporary
    // directory, and keeping is on; tests that need it off set pPref[3] to 0.
    void SetUp() override
    {
        ps.setPlatform(&platform, &alerts);
        ps.setPreferencesFolder(dir.path());
        ps.pPref[3] = 1;
    }
    // The file that InitApp reads and CloseApp writes in the preferences folder.
    QString filePath() const { return dir.filePath(QStringLiteral("printSetup")); }
    // A missing entry reads as 0 through QVariant::toInt.
    int value(const char* key) const { return ps.pPrintSetup.value(QString::fromLatin1(key)).toInt(); }
    QStringList messages() const
    {
        QStringList m;
        for (const AlertRecord& a : alerts.shown)
            m << a.message;
        return m;
    }

    GlobalsGuard guard;
    QTemporaryDir dir;
    FakePrintPlatform platform;
    FakePrintAlerts alerts;
    PrintSetting ps;
};

// A 595 by 842 point page with margins of 18 left, 12 top, 16 right and 40 bottom, so its
// printable area runs from (18, 12) to (579, 802).
PrinterPage a4(const QByteArray& text = "A4 text")
{
    return fakePage(text, {595, 842}, {18, 12, 16, 40});
}

} // namespace

// A confirmed portrait page copies its paper size and its margins in points. Both bottom entries
// hold the layout's 40 here, and no alert is shown.
TEST_F(PageSetup, ConfirmedPortraitFillsTheRecordFromTheLayout)
{
    ps.InitApp();
    platform.pageSetupAnswers = {a4()};
    ps.PrintSetup();
    EXPECT_EQ(ps.pPrintSetup.value(kSetup).toString(), QStringLiteral("A4 text"));
    EXPECT_EQ(value("LeftMargine"), 18);
    EXPECT_EQ(value("TopMargine"), 12);
    EXPECT_EQ(value("RightMargine"), 16);
    EXPECT_EQ(value("BottomMargineO"), 40);
    EXPECT_EQ(value("BottomMargine"), 40);
    EXPECT_EQ(value("PageWidth"), 595);
    EXPECT_EQ(value("PageHeight"), 842);
    EXPECT_TRUE(alerts.shown.isEmpty());

    // The dialog opens on the current setup the next time.
    platform.pageSetupAnswers = {std::nullopt};
    ps.PrintSetup();
    // The cancelled dialog still opened on the text from the last confirmed setup.
    EXPECT_EQ(platform.setupDialogsOpenedWith.last(), QByteArray("A4 text"));
}

// A non-zero pPref[8] replaces the bottom margin with pPref[9] tenths of a millimetre, truncated
// to points: 100 tenths is 10 mm, or 28.35 pt, which gives 28. A negative value gives 0.
// BottomMargineO always keeps the layout's 40.
TEST_F(PageSetup, ForcedBottomMarginInWholePoints)
{
    const struct {
        qint64 force, tenths;
        int bottom;
    } cases[] = {{1, 100, 28}, {1, 0, 0}, {0, 100, 40}, {1, -50, 0}, {2, 254, 72}};
    for (const auto& c : cases) {
        ps.pPref[8] = c.force;
        ps.pPref[9] = c.tenths;
        platform.pageSetupAnswers = {a4()};
        ps.PrintSetup();
        EXPECT_EQ(value("BottomMargine"), c.bottom) << c.force << " " << c.tenths;
        EXPECT_EQ(value("BottomMargineO"), 40);
    }
}

// A saved change of the forced margin holds from the next print on, without
// a new page setup.
TEST_F(PageSetup, ForcedBottomMarginFollowsASavedPreference)
{
    // Commit alone recomputes BottomMargine from the current pPref[8] and pPref[9], with no new
    // page setup in between.
    ps.pPref[8] = 0;
    ps.pPref[9] = 100;
    platform.pageSetupAnswers = {a4()};
    ps.PrintSetup();
    EXPECT_EQ(value("BottomMargine"), 40);
    ps.pPref[8] = 1;
    Preferences::instance().commit();
    EXPECT_EQ(value("BottomMargine"), 28);
    ps.pPref[8] = 0;
    Preferences::instance().commit();
    EXPECT_EQ(value("BottomMargine"), 40);
}

// A cancel, a landscape page and a missing printer all leave the record from the first setup.
// Across those three steps exactly the two messages below are recorded, in this order.
TEST_F(PageSetup, CancelLandscapeAndNoPrinterLeaveTheRecord)
{
    ps.InitApp();
    platform.pageSetupAnswers = {a4("first")};
    ps.PrintSetup();
    const QVariantMap before = ps.pPrintSetup;

    platform.pageSetupAnswers = {std::nullopt};
    ps.PrintSetup();
    platform.pageSetupAnswers = {fakePage("landscape", {842, 595}, {}, true)};
    ps.PrintSetup();
    platform.available = false;
    ps.PrintSetup();
    EXPECT_EQ(ps.pPrintSetup, before);
    EXPECT_EQ(messages(), (QStringList{QStringLiteral("印刷方向の回転には対応していません。"),
                                       QStringLiteral("プリンタドライバが見つかりません。")}));
}

// In the first call, the first dialog is cancelled, the answer true opens a second one, that one
// returns a landscape page, and the answer false ends the call with false. In the second round, a
// cancel, the answer true and an A4 page succeed. The next call then finds a setup and opens
// nothing, which brings the total to four dialogs and two alerts.
TEST_F(PageSetup, GetMarginAsksUntilASetupOrCancel)
{
    ps.InitApp();
    // Cancelled once, then "設定" and a landscape refusal, then cancel.
    platform.pageSetupAnswers = {std::nullopt, fakePage("l", {842, 595}, {}, true)};
    alerts.answers = {true, false};
    EXPECT_FALSE(ps.GetMargin());
    EXPECT_EQ(platform.setupDialogsOpenedWith.size(), 2);
    EXPECT_EQ(messages().first(), QStringLiteral("用紙設定がまだです。"));
    EXPECT_TRUE(messages().last().startsWith(QStringLiteral("プリンタの設定がされないと印刷できません。")));

    alerts.shown.clear();
    platform.pageSetupAnswers = {std::nullopt, a4()};
    alerts.answers = {true};
    EXPECT_TRUE(ps.GetMargin());
    EXPECT_TRUE(ps.GetMargin());   // a setup exists: no dialog, no alert
    EXPECT_EQ(platform.setupDialogsOpenedWith.size(), 4);
    EXPECT_EQ(alerts.shown.size(), 2);
}

// With keeping on, CloseApp stores the confirmed text. The next run passes that text to restore
// and takes the restored page, including its bottom margin of 40, without a dialog.
TEST_F(PageSetup, KeptAcrossRunsOnlyWhileKeepingIsOn)
{
    ps.InitApp();
    platform.pageSetupAnswers = {a4("kept")};
    ps.PrintSetup();
    ps.CloseApp();
    EXPECT_EQ(PageSetupFile::read(filePath()).text, QByteArray("kept"));

    // The next start restores through the platform, without a dialog.
    PrintSetting next;
    next.setPlatform(&platform, &alerts);
    next.setPreferencesFolder(dir.path());
    platform.restoreAnswer = a4("kept");
    next.InitApp();
    EXPECT_EQ(platform.restored, QList<QByteArray>{"kept"});
    EXPECT_EQ(next.pPrintSetup.value(kSetup).toString(), QStringLiteral("kept"));
    EXPECT_EQ(next.pPrintSetup.value(QStringLiteral("BottomMargine")).toInt(), 40);

    // Keeping off: the file is the header and n = 0.
    next.pPref[3] = 0;
    next.CloseApp();
    // With keeping off, the file shrinks to its 15-byte header with a length of 0.
    EXPECT_EQ(QFileInfo(filePath()).size(), 15);
    EXPECT_TRUE(alerts.shown.isEmpty());
}

// An empty stored text, or one that the platform cannot restore, leaves the setup empty and raises
// one alert that is not attached to a window. With keeping off, the stored text is dropped and no
// alert is shown.
TEST_F(PageSetup, NothingOrUnreadableStoredShowsTheLoadAlert)
{
    const QByteArray cases[] = {QByteArray(), QByteArray("foreign text")};
    for (const QByteArray& stored : cases) {
        alerts.shown.clear();
        ASSERT_TRUE(PageSetupFile::write(filePath(), stored));
        platform.restoreAnswer = std::nullopt;   // the platform cannot read it
        PrintSetting fresh;
        fresh.setPlatform(&platform, &alerts);
        fresh.setPreferencesFolder(dir.path());
        fresh.InitApp();
        EXPECT_TRUE(fresh.pPrintSetup.value(kSetup).toString().isEmpty());
        ASSERT_EQ(alerts.shown.size(), 1);
        EXPECT_EQ(alerts.shown[0].message, QStringLiteral("用紙設定を読み込めませんでした。"));
        EXPECT_FALSE(alerts.shown[0].onWindow);
    }
    // Keeping off: read, dropped, no alert.
    alerts.shown.clear();
    ps.pPref[3] = 0;
    ps.InitApp();
    EXPECT_TRUE(alerts.shown.isEmpty());
}

// The stored text survives a run whose restore came back on another printer,
// until the user confirms a page setup in that run.
TEST_F(PageSetup, StoredTextIsKeptUntilASetupIsConfirmed)
{
    // The restore hands back a different text. CloseApp still writes back the stored text, and
    // only a setup confirmed with PrintSetup replaces it.
    ASSERT_TRUE(PageSetupFile::write(filePath(), "on the office printer"));
    platform.restoreAnswer = a4("on the default printer");
    ps.InitApp();
    EXPECT_EQ(ps.pPrintSetup.value(kSetup).toString(), QStringLiteral("on the default printer"));
    ps.CloseApp();
    EXPECT_EQ(PageSetupFile::read(filePath()).text, QByteArray("on the office printer"));

    PrintSetting again;
    again.setPlatform(&platform, &alerts);
    again.setPreferencesFolder(dir.path());
    again.InitApp();
    platform.pageSetupAnswers = {a4("chosen now")};
    again.PrintSetup();
    again.CloseApp();
    EXPECT_EQ(PageSetupFile::read(filePath()).text, QByteArray("chosen now"));
}

// A folder that does not exist is never created, and reading or writing it raises no alert.
TEST_F(PageSetup, MissingFolderIsNeitherReadNorWritten)
{
    ps.setPreferencesFolder(dir.filePath(QStringLiteral("gone")));
    ps.InitApp();
    platform.pageSetupAnswers = {a4()};
    ps.PrintSetup();
    ps.CloseApp();
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("gone"))));
    EXPECT_TRUE(alerts.shown.isEmpty());
}

namespace {

// The exact message expected when CloseApp cannot write the file.
const QString kSaveFailed = QStringLiteral("用紙設定を保存できませんでした。");

} // namespace

// A run that confirms a page setup and then cannot write it at its close:
// with keeping on the user is told, and the last run's file stays as it was.
class UnwritablePageSetup : public PageSetup {
protected:
    // Writes the last run's file, runs with keeping as given, and closes
    // with `fault` in force for the write.
    void closeWithFault(qint64 keep, const std::function<void()>& fault)
    {
        // A known old file and a matching restore come first; a new confirmed setup then gives
        // CloseApp different text to write.
        alerts.shown.clear();
        ASSERT_TRUE(PageSetupFile::write(filePath(), "last run"));
        ps.pPref[3] = keep;
        platform.restoreAnswer = a4("last run");
        ps.InitApp();
        platform.pageSetupAnswers = {a4("this run")};
        ps.PrintSetup();
        fault();
    }
    // With keeping on, a failed write gives exactly one alert with this message and an
    // explanation. With keeping off, it gives none.
    void expectReported(qint64 keep)
    {
        if (keep == 1) {
            ASSERT_EQ(alerts.shown.size(), 1);
            EXPECT_EQ(alerts.shown[0].message, kSaveFailed);
            EXPECT_FALSE(alerts.shown[0].explanation.isEmpty());
        } else {
            EXPECT_TRUE(alerts.shown.isEmpty());
        }
    }
};

// The size limit of 8 holds only while CloseApp runs inside the lambda, which is less than the
// 15-byte header. For both keeping values the old file must survive, including when keeping off
// would write the header alone.
TEST_F(UnwritablePageSetup, FailedCommitIsReportedAndTheOldFileStays)
{
    for (const qint64 keep : {1, 0}) {
        SCOPED_TRACE(keep);
        closeWithFault(keep, [this] {
            const fixture::FileSizeLimit limit(8);
            ps.CloseApp();
        });
        expectReported(keep);
        EXPECT_EQ(PageSetupFile::read(filePath()).text, QByteArray("last run"));
    }
}

TEST_F(UnwritablePageSetup, ReadOnlyFolderIsReportedAndTheOldFileStays)
{
    // The probe tests whether a read-only folder still takes new files for this user. If it does,
    // the fault cannot be produced, and the test is skipped.
    const QFile::Permissions writable = QFile::permissions(dir.path());
    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ExeOwner;
    {
        QFile::setPermissions(dir.path(), readOnly);
        QFile probe(dir.filePath(QStringLiteral("probe")));
        const bool stillWritable = probe.open(QIODevice::WriteOnly);
        probe.remove();
        QFile::setPermissions(dir.path(), writable);
        if (stillWritable)
            GTEST_SKIP() << "a read-only folder takes files for this user (root)";
    }
    // Write permission is restored right after CloseApp, so the file can be read back and the
    // temporary directory can be removed.
    closeWithFault(1, [&] {
        QFile::setPermissions(dir.path(), readOnly);
        ps.CloseApp();
        QFile::setPermissions(dir.path(), writable);
    });
    expectReported(1);
    EXPECT_EQ(PageSetupFile::read(filePath()).text, QByteArray("last run"));
}

TEST_F(UnwritablePageSetup, FolderInTheWayIsReported)
{
    // A directory now stands at the file's path, so the write must fail and the directory stays in
    // place.
    closeWithFault(1, [this] {
        ASSERT_TRUE(QFile::remove(filePath()));
        ASSERT_TRUE(QDir().mkdir(filePath()));
        ps.CloseApp();
    });
    expectReported(1);
    EXPECT_TRUE(QFileInfo(filePath()).isDir());
}
