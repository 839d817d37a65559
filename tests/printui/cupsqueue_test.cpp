// End to end: a listed picture through a real CUPS queue whose backend
// writes a PDF (cups-pdf), measured where it lands.
#include "print/printsetting.h"
#include "printui/fakeprintdialogs.h"
#include "printui/printrig.h"
#include "support/pdfpage.h"
#include "printui/printersetup.h"
#include "support/globalsguard.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QPrintEngine>
#include <QPrinterInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <cups/cups.h>

namespace {

const QString kQueue = QStringLiteral("KovaraPDF");
const QString kOut = QStringLiteral("/var/spool/cups-pdf/kovara");

// The queue, made by the project's script when it is missing. The reason
// it cannot be had otherwise.
QString queueMissingReason()
{
    if (PrinterSetup::availablePrinters().contains(kQueue))
        return {};
    QProcess script;
    script.start(QStringLiteral("bash"),
                 {QStringLiteral(KOVARA_SOURCE_DIR "/scripts/cups-pdf-queue.sh")});
    if (!script.waitForFinished(90000)) {
        script.kill();
        return QStringLiteral("the queue script did not finish in time");
    }
    if (PrinterSetup::availablePrinters().contains(kQueue))
        return {};
    return QString::fromUtf8(script.readAllStandardError()).trimmed();
}

QStringList pdfsIn(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
}

// A CUPS command line run to its end, within a time limit.
bool cupsCommand(const QString& program, const QStringList& args, QString* output = nullptr)
{
    QProcess p;
    p.start(QStringLiteral("timeout"), QStringList{QStringLiteral("10"), program} + args);
    const bool ok = p.waitForFinished(15000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (output)
        *output = QString::fromLocal8Bit(p.readAllStandardOutput() + p.readAllStandardError());
    return ok;
}

// Hands a job to the queue while no other test of this program changes
// whether it accepts jobs.
class QueueLock {
public:
    QueueLock() : lock_(QDir::temp().filePath(QStringLiteral("kovara-cups-queue.lock")))
    {
        lock_.lock();
    }

private:
    QLockFile lock_;
};

// The queue refuses jobs while this lives, and accepts them again after,
// whatever became of the test. Other runs on this machine print to the same
// queue: keep it short.
class RefusingQueue {
public:
    RefusingQueue()
    {
        refusing_ = cupsCommand(QStringLiteral("cupsreject"),
                                {QStringLiteral("-r"), QStringLiteral("kovara test"), kQueue}, &why_);
    }
    ~RefusingQueue()
    {
        if (!cupsCommand(QStringLiteral("cupsaccept"), {kQueue}))
            ADD_FAILURE() << "the queue " << kQueue.toStdString() << " does not accept jobs again";
    }
    RefusingQueue(const RefusingQueue&) = delete;
    RefusingQueue& operator=(const RefusingQueue&) = delete;

    bool refusing() const { return refusing_; }
    QString why() const { return why_; }

private:
    QueueLock lock_;
    bool refusing_ = false;
    QString why_;
};

// A listed picture printed on the queue through the page setup and print
// dialogs, answered as a user would.
class CupsQueue : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString reason = queueMissingReason();
        if (!reason.isEmpty()) {
            // CI sets this: there the queue must exist.
            if (qEnvironmentVariableIsSet("KOVARA_REQUIRE_CUPS"))
                FAIL() << "no CUPS queue: " << reason.toStdString();
            GTEST_SKIP() << "no CUPS queue with cups-pdf on this machine (" << reason.toStdString()
                         << "); scripts/cups-pdf-queue.sh makes one as root";
        }
        // The job's title names the file cups-pdf writes, so a run finds its
        // own page even while another run prints to the same queue.
        token = QStringLiteral("kovara%1x%2")
                    .arg(QCoreApplication::applicationPid())
                    .arg(QDateTime::currentMSecsSinceEpoch());
        const QString jpeg = dir.filePath(token + QStringLiteral(".jpg"));
        ASSERT_TRUE(PdfPage::writeDarkJpeg(jpeg, {3000, 2000}));

        dialogs.onPageSetup = [](QPrinter& p) {
            PrinterSetup::selectPrinter(p, kQueue);
            p.setPageSize(QPageSize(QPageSize::A4));
            const QMarginsF m = p.pageLayout().minimumMargins();
            p.setPageMargins({qMax(18.0, m.left()), qMax(18.0, m.top()), qMax(18.0, m.right()),
                              qMax(18.0, m.bottom())},
                             QPageLayout::Point);
            return true;
        };
        dialogs.onPrint = [&](QPrinter& p) {
            // Pages per sheet as a user might set them in the dialog's properties.
            constexpr auto options = QPrintEngine::PrintEnginePropertyKey(0xfe00);
            p.printEngine()->setProperty(options, QStringList{QStringLiteral("number-up"), QStringLiteral("4")});
            return p.outputFormat() == QPrinter::NativeFormat && p.printerName() == kQueue;
        };
        item.path = jpeg;
        item.fname = QFileInfo(jpeg).fileName();
        item.selected = true;
        item.rotate = 1;
        item.areaName = QStringLiteral("縦 - L");
    }

    // The listed picture, small, so the queue refuses jobs only briefly.
    std::vector<PrintItem> smallPicture()
    {
        PrintItem small = item;
        small.path = dir.filePath(QStringLiteral("small.jpg"));
        small.fname = QStringLiteral("small.jpg");
        EXPECT_TRUE(PdfPage::writeDarkJpeg(small.path, {300, 200}));
        return {small};
    }

    // Prints the items once, after the dialog; the run names them as failed.
    void print(PrintRig& rig, const std::vector<PrintItem>& items)
    {
        rig.ps.pPitem = items;
        rig.ps.pPref[12] = 1;
        rig.ps.pPref[5] = 0;
        rig.ps.PrintImage();
        EXPECT_EQ(dialogs.prints, 1);
        ASSERT_EQ(rig.alerts.shown.size(), 1);
        EXPECT_EQ(rig.alerts.shown[0].message, QStringLiteral("印刷を完了できなかった画像があります。"));
        EXPECT_EQ(rig.alerts.shown[0].explanation, items[0].fname);
    }

    GlobalsGuard guard;
    QTemporaryDir dir;
    QString token;
    FakePrintDialogs dialogs;
    PrintItem item;
};

} // namespace

TEST_F(CupsQueue, ListedPictureArrivesAsOnePageAtItsPlace)
{
    PrintRig rig(dialogs);
    PrintSetting& ps = rig.ps;
    ASSERT_TRUE(PageSetupText::decode(ps.pPrintSetup.value(QStringLiteral("SetupString")).toString().toUtf8()));
    const int left = ps.pPrintSetup.value(QStringLiteral("LeftMargine")).toInt();
    const int top = ps.pPrintSetup.value(QStringLiteral("TopMargine")).toInt();

    ps.pPitem = {item};
    ps.pPref[12] = 5;
    ps.pPref[5] = 0;
    {
        const QueueLock lock;
        ps.PrintImage();
    }
    EXPECT_EQ(dialogs.prints, 1);
    EXPECT_TRUE(rig.alerts.shown.isEmpty());

    // cups-pdf writes the file when the job has gone through the filters.
    QString arrived;
    const QDeadlineTimer deadline(90000);
    while (arrived.isEmpty() && !deadline.hasExpired()) {
        for (const QString& name : pdfsIn(kOut)) {
            if (name.contains(token))
                arrived = QDir(kOut).filePath(name);
        }
        QThread::msleep(250);
    }
    ASSERT_FALSE(arrived.isEmpty()) << "no PDF arrived in " << kOut.toStdString();
    // The backend names the file before it has finished writing it: wait
    // until its size holds still and it reads as a PDF.
    qint64 lastSize = -1;
    while (!deadline.hasExpired()) {
        const qint64 size = QFileInfo(arrived).size();
        if (size > 0 && size == lastSize && PdfPage::count(arrived) > 0)
            break;
        lastSize = size;
        QThread::msleep(500);
    }
    EXPECT_EQ(PdfPage::count(arrived), 1);
    const QRectF ink = PdfPage::inkBounds(arrived);
    EXPECT_NEAR(ink.left(), left, 1.0);
    EXPECT_NEAR(ink.top(), top, 1.0);
    EXPECT_NEAR(ink.width(), 240, 1.0);
    EXPECT_NEAR(ink.height(), 360, 1.0);
    QFile::remove(arrived);
}

// A queue that refuses jobs takes none: the picture is named at the end of
// the run, as lp would say it too.
TEST_F(CupsQueue, RefusedJobIsNamed)
{
    PrintRig rig(dialogs);
    const std::vector<PrintItem> items = smallPicture();
    {
        const RefusingQueue refusing;
        if (!refusing.refusing()) {
            if (qEnvironmentVariableIsSet("KOVARA_REQUIRE_CUPS"))
                FAIL() << "cannot make the queue refuse jobs: " << refusing.why().toStdString();
            GTEST_SKIP() << "cannot make the queue refuse jobs (needs root): " << refusing.why().toStdString();
        }
        print(rig, items);
    }
    QString state;
    cupsCommand(QStringLiteral("lpstat"), {QStringLiteral("-a"), kQueue}, &state);
    EXPECT_TRUE(state.contains(QStringLiteral("accepting requests"))
                && !state.contains(QStringLiteral("not accepting")))
        << state.toStdString();
}

// No CUPS server answers when the job is handed over, as when cupsd stops
// after the dialog: the same. Only this thread looks elsewhere.
TEST_F(CupsQueue, JobWithoutAServerIsNamed)
{
    PrintRig rig(dialogs);
    const std::vector<PrintItem> items = smallPicture();
    const auto accept = dialogs.onPrint;
    dialogs.onPrint = [accept](QPrinter& p) {
        const bool accepted = accept(p);
        cupsSetServer("localhost:1");
        return accepted;
    };
    print(rig, items);
    cupsSetServer(nullptr);
}
