// The page setup of the print settings object: the dialog, the record it
// fills, and the file that keeps it across runs.
#include "print/printsetting.h"

#include "core/globals.h"
#include "print/pagesetupfile.h"

#include <QDir>

#include <algorithm>
#include <cmath>

namespace {

QString key(const char* k)
{
    return QString::fromLatin1(k);
}

// lround rounds halves away from zero and negatives are clamped, so 17.5 gives 18 and -3 gives 0.
int wholePoints(double v)
{
    return std::max(0, static_cast<int>(std::lround(v)));
}

const QString kLoadFailed = QStringLiteral("用紙設定を読み込めませんでした。");
const QString kLoadAgain = QStringLiteral("再度、用紙設定を行って下さい。");
const QString kSaveFailed = QStringLiteral("用紙設定を保存できませんでした。");
const QString kSaveFailedWhy =
    QStringLiteral("設定フォルダに書き込めません。前回保存した用紙設定はそのまま残ります。");

} // namespace

void PrintSetting::PrintSetup()
{
    if (!platform_ || !alerts_)
        return;
    // The printer is checked before the dialog; nothing in the record changes on this path.
    if (!platform_->printerAvailable()) {
        alerts_->caution(true, QStringLiteral("プリンタドライバが見つかりません。"),
                         QStringLiteral("用紙設定は行われません。"));
        return;
    }
    // The dialog opens on the setup currently held in the record.
    const std::optional<PrinterPage> page =
        platform_->runPageSetup(pPrintSetup.value(key("SetupString")).toString().toUtf8());
    if (!page)
        return;
    // A landscape setup is refused: the record and confirmedThisRun_ stay as they were, so
    // GetMargin goes on asking.
    if (page->landscape) {
        alerts_->caution(true, QStringLiteral("印刷方向の回転には対応していません。"),
                         QStringLiteral("用紙設定をやり直して下さい。"));
        return;
    }
    // The flag is set only after the record is filled, so SavePrintSetup then writes this setup
    // instead of the text read at start.
    PrintSetupParam(*page);
    confirmedThisRun_ = true;
}

void PrintSetting::PrintSetupParam(const PrinterPage& page)
{
    // Margins are the gaps between paper and printable rectangle. Example: paper 595 x 842,
    // printable (18, 18) to (577, 824) gives 18 on every side.
    const QRectF& p = page.printable;
    pPrintSetup.insert(key("SetupString"), QString::fromUtf8(page.setupText));
    pPrintSetup.insert(key("LeftMargine"), wholePoints(p.left()));
    pPrintSetup.insert(key("TopMargine"), wholePoints(p.top()));
    pPrintSetup.insert(key("RightMargine"), wholePoints(page.paper.width() - p.right()));
    const int bottomO = wholePoints(page.paper.height() - p.bottom());
    // BottomMargineO must be in the record before ApplyBottomMargin runs, since that method does
    // nothing without it.
    pPrintSetup.insert(key("BottomMargineO"), bottomO);
    ApplyBottomMargin();
    pPrintSetup.insert(key("PageWidth"), wholePoints(page.paper.width()));
    pPrintSetup.insert(key("PageHeight"), wholePoints(page.paper.height()));
}

void PrintSetting::ApplyBottomMargin()
{
    // Nothing to adjust until a page setup has given the printer's margin.
    if (!pPrintSetup.contains(key("BottomMargineO")))
        return;
    if (pPref[8] != 0) {
        // 0.1 mm to whole points; a negative preference means no margin.
        const qint64 tenths = std::clamp<qint64>(pPref[9], 0, 100000);
        pPrintSetup.insert(key("BottomMargine"), std::round(static_cast<double>(tenths * 72) / 254.0));
    } else {
        pPrintSetup.insert(key("BottomMargine"), pPrintSetup.value(key("BottomMargineO")));
    }
}

bool PrintSetting::GetMargin()
{
    // A setup exists exactly when the record's SetupString is not empty.
    const auto hasSetup = [this] {
        return !pPrintSetup.value(key("SetupString")).toString().isEmpty();
    };
    if (hasSetup())
        return true;
    if (!alerts_)
        return false;
    alerts_->caution(true, QStringLiteral("用紙設定がまだです。"),
                     QStringLiteral("ダイアログが表示されますので、設定して下さい。"));
    // The loop ends only when a setup appears or the user picks the cancel button; a missing
    // printer ends each PrintSetup silently, leaving the choice to the question.
    for (;;) {
        PrintSetup();
        if (hasSetup())
            return true;
        if (!alerts_->ask(QStringLiteral("設定"), QStringLiteral("キャンセル"),
                          QStringLiteral("プリンタの設定がされないと印刷できません。") + gCR
                              + QStringLiteral("設定しますか？"),
                          QStringLiteral("キャンセルを押すと、処理を中断します。")))
            return false;
    }
}

QString PrintSetting::setupFilePath() const
{
    // An empty path turns both loading and saving off.
    if (prefsFolder_.isEmpty() || !QDir(prefsFolder_).exists())
        return {};
    return QDir(prefsFolder_).filePath(QStringLiteral("printSetup"));
}

void PrintSetting::LoadPrintSetup()
{
    // Cleared first so that a missing file leaves nothing to write back.
    storedText_.clear();
    const QString path = setupFilePath();
    if (path.isEmpty())
        return;
    const PageSetupFile::Contents contents = PageSetupFile::read(path);
    if (contents.status == PageSetupFile::Status::Missing)
        return;
    // The text is kept whatever the preference and the read status, so SavePrintSetup can return
    // it unchanged.
    storedText_ = contents.text;
    if (pPref[3] == 0)
        return;
    if (contents.status != PageSetupFile::Status::Text) {
        if (alerts_)
            alerts_->caution(false, kLoadFailed, kLoadAgain);
        return;
    }
    // Without a printer the record stays empty and no alert is shown; the kept text still survives
    // through SavePrintSetup.
    if (!platform_ || !platform_->printerAvailable())
        return;
    const std::optional<PrinterPage> page = platform_->restore(contents.text);
    if (!page) {
        // A text this platform cannot read is no page setup.
        if (alerts_)
            alerts_->caution(false, kLoadFailed, kLoadAgain);
        return;
    }
    // A restored setup leaves confirmedThisRun_ false, so the file keeps its own text at close.
    PrintSetupParam(*page);
}

void PrintSetting::SavePrintSetup()
{
    const QString path = setupFilePath();
    if (path.isEmpty())
        return;
    QByteArray text;
    // When pPref[3] is not 1, the text stays empty and that is what gets written.
    if (pPref[3] == 1) {
        text = pPrintSetup.value(key("SetupString")).toString().toUtf8();
        // Example: a start without a printer leaves SetupString empty while storedText_ holds the
        // old setup, so the old setup is written again.
        if (!confirmedThisRun_ && !storedText_.isEmpty())
            text = storedText_;
    }
    // Only a page setup the user asked to keep is worth a word when lost.
    if (!PageSetupFile::write(path, text) && pPref[3] == 1 && alerts_)
        alerts_->caution(false, kSaveFailed, kSaveFailedWhy);
}
