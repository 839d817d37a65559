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
#include <QPrintEngine>
#include <QPrinterInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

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

} // namespace

TEST(CupsQueue, ListedPictureArrivesAsOnePageAtItsPlace)
{
    const QString reason = queueMissingReason();
    if (!reason.isEmpty()) {
        // CI sets this: there the queue must exist.
        if (qEnvironmentVariableIsSet("KOVARA_REQUIRE_CUPS"))
            FAIL() << "no CUPS queue: " << reason.toStdString();
        GTEST_SKIP() << "no CUPS queue with cups-pdf on this machine (" << reason.toStdString()
                     << "); scripts/cups-pdf-queue.sh makes one as root";
    }

    GlobalsGuard guard;
    QTemporaryDir dir;
    // The job's title names the file cups-pdf writes, so a run finds its own
    // page even while another run prints to the same queue.
    const QString token = QStringLiteral("kovara%1x%2")
                              .arg(QCoreApplication::applicationPid())
                              .arg(QDateTime::currentMSecsSinceEpoch());
    const QString jpeg = dir.filePath(token + QStringLiteral(".jpg"));
    ASSERT_TRUE(PdfPage::writeDarkJpeg(jpeg, {3000, 2000}));

    FakePrintDialogs dialogs;
    dialogs.onPageSetup = [](QPrinter& p) {
        PrinterSetup::selectPrinter(p, kQueue);
        p.setPageSize(QPageSize(QPageSize::A4));
        const QMarginsF m = p.pageLayout().minimumMargins();
        p.setPageMargins({qMax(18.0, m.left()), qMax(18.0, m.top()), qMax(18.0, m.right()),
                          qMax(18.0, m.bottom())},
                         QPageLayout::Point);
        return true;
    };
    QStringList cupsOptions;
    dialogs.onPrint = [&](QPrinter& p) {
        // Pages per sheet as a user might set them in the dialog's properties.
        constexpr auto options = QPrintEngine::PrintEnginePropertyKey(0xfe00);
        p.printEngine()->setProperty(options, QStringList{QStringLiteral("number-up"), QStringLiteral("4")});
        return p.outputFormat() == QPrinter::NativeFormat && p.printerName() == kQueue;
    };
    PrintRig rig(dialogs);
    PrintSetting& ps = rig.ps;
    ASSERT_TRUE(PageSetupText::decode(ps.pPrintSetup.value(QStringLiteral("SetupString")).toString().toUtf8()));
    const int left = ps.pPrintSetup.value(QStringLiteral("LeftMargine")).toInt();
    const int top = ps.pPrintSetup.value(QStringLiteral("TopMargine")).toInt();

    PrintItem item;
    item.path = jpeg;
    item.fname = QFileInfo(jpeg).fileName();
    item.selected = true;
    item.rotate = 1;
    item.areaName = QStringLiteral("縦 - L");
    ps.pPitem = {item};
    ps.pPref[12] = 5;
    ps.pPref[5] = 0;
    ps.PrintImage();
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
