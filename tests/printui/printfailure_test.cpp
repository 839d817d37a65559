// Jobs that fail on Qt's PDF output, through the real print run: each is
// named in the alert at the end of the run (never taken for the user's
// cancel or for printed), the next picture gets its dialog again, and no cut
// or empty file is left in the place of a PDF.
#include "print/printsetting.h"
#include "printui/fakeprintdialogs.h"
#include "printui/pdfoutput.h"
#include "printui/printrig.h"
#include "support/filesizelimit.h"
#include "support/globalsguard.h"
#include "support/jpegwriter.h"
#include "support/pdfpage.h"
#include "support/smalltmpfs.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

namespace {

const QString kFailed = QStringLiteral("印刷を完了できなかった画像があります。");

// A picture that no compression shrinks: its PDF is tens of kilobytes.
QByteArray noisyJpeg()
{
    QImage img(300, 200, QImage::Format_RGB32);
    QRandomGenerator random(25);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(x, y, random.generate() | 0xFF000000u);
    return fixture::encodeJpeg(img, 95);
}

class FailedJobs : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(PdfPage::writeDarkJpeg(dir.filePath(QStringLiteral("small.jpg")), {8, 8}));
        QFile big(dir.filePath(QStringLiteral("big.jpg")));
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        big.write(noisyJpeg());
    }

    // The print dialog answers with these output files in turn.
    void answerWith(const QStringList& files)
    {
        dialogs.onPrint = [this, files](QPrinter& p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(files.value(dialogs.prints - 1));
            return true;
        };
    }

    // Prints the pictures as confirmed entries, with no dialog after an
    // accepted one, under a file-size limit when one is given; what the run
    // said at its end.
    QList<AlertRecord> print(const QStringList& pictures, rlim_t fileSizeLimit = 0)
    {
        PrintRig rig(dialogs);
        rig.ps.pPref[5] = 0;
        rig.ps.pPref[12] = 1;
        rig.ps.pPref[33] = 1;
        std::vector<PrintItem> items;
        for (const QString& name : pictures) {
            PrintItem item;
            item.fname = name;
            item.path = dir.filePath(name);
            item.selected = true;
            item.areaName = QStringLiteral("縦 - L");
            items.push_back(item);
        }
        rig.ps.pPitem = items;
        std::optional<fixture::FileSizeLimit> limit;
        if (fileSizeLimit)
            limit.emplace(fileSizeLimit);
        rig.ps.PrintImage();
        return rig.alerts.shown;
    }

    // Files a job left beside its output: none once the run is over.
    static QStringList workFiles(const QString& folder)
    {
        return QDir(folder).entryList({QStringLiteral(".kovara-print-*")}, QDir::Files | QDir::Hidden);
    }

    GlobalsGuard guard;
    QTemporaryDir dir;
    FakePrintDialogs dialogs;
};

void expectFailed(const QList<AlertRecord>& shown, const QString& names)
{
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].message, kFailed);
    EXPECT_EQ(shown[0].explanation, names);
    EXPECT_TRUE(shown[0].onWindow);
}

} // namespace

// A folder with the name the user chose: the job cannot start. That is no
// cancel: the picture is named, and the next one asks where to print.
TEST_F(FailedJobs, TargetThatCannotBeCreatedIsNamed)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("out.pdf")));
    answerWith({dir.filePath(QStringLiteral("out.pdf")), dir.filePath(QStringLiteral("good.pdf"))});
    expectFailed(print({QStringLiteral("small.jpg"), QStringLiteral("big.jpg"), QStringLiteral("small.jpg")}),
                 QStringLiteral("small.jpg"));
    EXPECT_EQ(dialogs.prints, 2);
    EXPECT_EQ(PdfPage::count(dir.filePath(QStringLiteral("good.pdf"))), 1);
    EXPECT_EQ(PdfPage::count(dir.filePath(QStringLiteral("good-2.pdf"))), 1);
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("out.pdf"))).isDir());
    EXPECT_TRUE(workFiles(dir.path()).isEmpty());
}

// A disk with room for one file: the first job prints, the second cannot
// make its numbered file, the third gets its dialog again.
TEST_F(FailedJobs, LaterJobWithoutItsNumberedFileIsNamed)
{
    const fixture::SmallTmpfs disk(2);
    if (!disk.mounted())
        GTEST_SKIP() << disk.skipReason().toStdString();
    answerWith({disk.filePath(QStringLiteral("out.pdf")), dir.filePath(QStringLiteral("good.pdf"))});
    expectFailed(print({QStringLiteral("small.jpg"), QStringLiteral("big.jpg"), QStringLiteral("small.jpg")}),
                 QStringLiteral("big.jpg"));
    EXPECT_EQ(dialogs.prints, 2);
    EXPECT_EQ(PdfPage::count(disk.filePath(QStringLiteral("out.pdf"))), 1);
    EXPECT_FALSE(QFileInfo::exists(disk.filePath(QStringLiteral("out-2.pdf"))));
    EXPECT_EQ(PdfPage::count(dir.filePath(QStringLiteral("good.pdf"))), 1);
}

// The disk fills while the PDF is written (8 KiB left): the cut file never
// takes the place of the user's earlier file or of a numbered one.
TEST_F(FailedJobs, PdfCutShortIsNamedAndReplacesNothing)
{
    const QString out = dir.filePath(QStringLiteral("out.pdf"));
    const struct {
        QStringList pictures;
        QString gone;       // a numbered file that must not be there
    } cases[] = {
        {{QStringLiteral("big.jpg")}, {}},
        {{QStringLiteral("small.jpg"), QStringLiteral("big.jpg")}, dir.filePath(QStringLiteral("out-2.pdf"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pictures.join(QLatin1Char(' ')).toStdString());
        QFile::remove(out);
        const QByteArray earlier = c.gone.isEmpty() ? QByteArray("%PDF-1.4 the user's earlier file") : QByteArray();
        if (!earlier.isEmpty()) {
            QFile f(out);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(earlier);
        }
        dialogs.outputFile = out;
        expectFailed(print(c.pictures, 8192), QStringLiteral("big.jpg"));
        if (earlier.isEmpty()) {
            EXPECT_EQ(PdfPage::count(out), 1);
            EXPECT_FALSE(QFileInfo::exists(c.gone));
        } else {
            QFile f(out);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), earlier);
        }
        EXPECT_TRUE(workFiles(dir.path()).isEmpty());
    }
}

// The check that decides: a whole PDF passes; cut anywhere, or with a piece
// missing in the middle (a write lost while later ones landed), it fails.
TEST_F(FailedJobs, WholeFileCheckFindsCutsAndHoles)
{
    dialogs.outputFile = dir.filePath(QStringLiteral("whole.pdf"));
    ASSERT_TRUE(print({QStringLiteral("big.jpg")}).isEmpty());
    QFile f(dialogs.outputFile);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray whole = f.readAll();
    ASSERT_GT(whole.size(), 8192);
    const qsizetype middle = whole.size() / 2;
    const struct {
        const char* what;
        QByteArray bytes;
        bool isWhole;
    } cases[] = {
        {"whole", whole, true},
        {"cut at 8 KiB", whole.left(8192), false},
        {"cut before %%EOF", whole.chopped(3), false},
        {"hole in the middle", whole.left(middle) + whole.mid(middle + 4096), false},
        {"empty", QByteArray(), false},
    };
    for (const auto& c : cases) {
        const QString path = dir.filePath(QStringLiteral("check.pdf"));
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(c.bytes);
        out.close();
        EXPECT_EQ(PdfOutput::isWhole(path), c.isWhole) << c.what;
    }
}

// The console driver says what the application would say in its alert, and
// places nothing.
TEST(BenchPrint, OutputThatCannotBeWrittenFails)
{
    const QString bench = QStringLiteral(KOVARA_BENCH_PRINT);
    if (bench.isEmpty())
        GTEST_SKIP() << "the benchmarks are not built (KOVARA_BUILD_BENCH is off)";
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("p.jpg"));
    ASSERT_TRUE(PdfPage::writeDarkJpeg(picture, {300, 200}));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("OUT.pdf")));
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    run.setProcessEnvironment(env);
    run.start(bench, {picture, dir.filePath(QStringLiteral("OUT.pdf"))});
    ASSERT_TRUE(run.waitForFinished(60000));
    EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(run.exitCode(), 1);
    EXPECT_TRUE(QString::fromUtf8(run.readAllStandardError()).contains(kFailed));
    EXPECT_FALSE(run.readAllStandardOutput().contains("placed"));
}
