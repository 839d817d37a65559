/*
 * Runs PrintEngine against a fake print platform and fake alerts, and checks how many jobs open,
 * when the print dialog is asked for, where the picture lands on the sheet and which failures are
 * reported. LineRecorder is a paint device whose engine records each drawn line with the pen
 * colour, width and cap in effect, so the cut-mark tests can read what PrintImage2T and drawPage
 * draw. The Engine fixture writes JPEG files into a temporary directory, builds PrintItem entries
 * that point at them and reads the fake platform's jobs back. darkBounds then finds where the dark
 * picture landed on a rendered sheet. The last test goes through PrintSetting to show that the
 * print preferences reach the engine.
 */
#include "print/fakeprintplatform.h"
#include "print/printengine.h"
#include "print/printsetting.h"
#include "support/globalsguard.h"
#include "support/jpegwriter.h"

#include <QFile>
#include <QPaintEngine>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A paint device that keeps the lines drawn on it and their colour.
class LineRecorder : public QPaintDevice {
public:
    // One recorded segment, with the pen state that was current when it was drawn.
    struct Line {
        QLineF line;
        QColor colour;
        qreal width;
        Qt::PenCapStyle cap;
    };
    // Kept in draw order; the cut-mark tests index the left mark as 0 and the right as 1.
    QList<Line> lines;

    // Every QPainter opened on this device draws through this one engine, which appends to lines.
    QPaintEngine* paintEngine() const override { return &engine_; }

protected:
    // Reports a 10000-dot square at 360 dpi, large enough that no mark the tests draw falls
    // outside it.
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: case PdmHeight: return 10000;
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 360;
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return 1;
        }
    }

private:
    class Engine : public QPaintEngine {
    public:
        // Declaring every feature lets QPainter hand lines straight to drawLines instead of
        // emulating them.
        explicit Engine(LineRecorder& owner) : QPaintEngine(AllFeatures), owner_(owner) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        // Only pen changes are kept, so each later drawLines call records the colour, width and
        // cap current at that moment.
        void updateState(const QPaintEngineState& s) override
        {
            if (s.state() & DirtyPen)
                pen_ = s.pen();
        }
        void drawLines(const QLineF* l, int n) override
        {
            for (int i = 0; i < n; ++i)
                owner_.lines.append({l[i], pen_.color(), pen_.widthF(), pen_.capStyle()});
        }
        // The integer overload is converted so that both overloads feed the same list.
        void drawLines(const QLine* l, int n) override
        {
            for (int i = 0; i < n; ++i)
                owner_.lines.append({QLineF(l[i]), pen_.color(), pen_.widthF(), pen_.capStyle()});
        }
        // Pictures are ignored; only lines are recorded.
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        Type type() const override { return User; }

    private:
        LineRecorder& owner_;
        QPen pen_;
    };
    // Built in place with a reference back to this recorder; it is mutable because paintEngine()
    // is const.
    mutable Engine engine_{*const_cast<LineRecorder*>(this)};
};

// An A4 page of 595 x 842 points with 18-point left, top and right margins and no bottom margin,
// so the printable area is 559 x 824.
PrintEngine::Settings settings(int factor = 1)
{
    PrintEngine::Settings s;
    s.setupText = "setup";
    s.page = {595, 842, 18, 18, 18, 0};
    s.factor = factor;
    return s;
}

// A dark picture with a red block in its top-left corner.
QImage marked(QSize size)
{
    // Both the grey fill and pure red fall below darkBounds' threshold of 160 (red's qGray is (255
    // × 11) / 32 = 87), so the whole picture counts as dark.
    QImage img(size, QImage::Format_RGB32);
    img.fill(QColor(20, 20, 20));
    // The temporary painter is destroyed at the end of the statement, so the block is painted
    // before img is returned.
    QPainter(&img).fillRect(0, 0, size.width() / 4, size.height() / 4, Qt::red);
    return img;
}

class Engine : public ::testing::Test {
protected:
    // An entry for a file in the temporary directory, with area 縦 - L unless told otherwise.
    PrintItem listed(const QString& name, bool selected, int rotate = 0,
                     const QString& area = QStringLiteral("縦 - L"))
    {
        PrintItem e;
        e.fname = name;
        e.path = dir.filePath(name);
        e.selected = selected;
        e.rotate = rotate;
        e.areaName = area;
        return e;
    }
    void writeFile(const QString& name, const QByteArray& bytes)
    {
        QFile f(dir.filePath(name));
        // A failed ASSERT here returns only from this helper; the test goes on with the file
        // missing.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    void writePicture(const QString& name, QSize size = {300, 200})
    {
        writeFile(name, fixture::encodeJpeg(marked(size), 95));
    }
    // One flag per opened job, in job order, saying whether that job's dialog was asked for.
    QList<bool> asks() const
    {
        QList<bool> a;
        for (const auto& j : platform.jobs)
            a << j.ask;
        return a;
    }

    QTemporaryDir dir;
    FakePrintPlatform platform;
    FakePrintAlerts alerts;
};

// The bounding box of every pixel darker than grey 160; white paper is 255, and a sheet with no
// dark pixel gives a null rect.
QRect darkBounds(const QImage& sheet)
{
    QRect r;
    for (int y = 0; y < sheet.height(); ++y)
        for (int x = 0; x < sheet.width(); ++x)
            if (qGray(sheet.pixel(x, y)) < 160)
                r |= QRect(x, y, 1, 1);
    return r;
}

} // namespace

TEST_F(Engine, OneJobPerSelectedEntryAndTheDialogRule)
{
    for (const char* n : {"a.jpg", "b.jpg", "c.jpg", "d.jpg"})
        writePicture(QString::fromLatin1(n));
    // Only the selected entries b and d become jobs, each with its own dialog and the file name as
    // its title.
    const std::vector<PrintItem> items{listed("a.jpg", false), listed("b.jpg", true),
                                       listed("c.jpg", false), listed("d.jpg", true)};
    PrintEngine engine(platform, alerts);
    engine.PrintImage(items, settings());
    EXPECT_EQ(asks(), (QList<bool>{true, true}));
    EXPECT_EQ(platform.titles, (QStringList{"b.jpg", "d.jpg"}));
    EXPECT_EQ(platform.jobs[0].setupText, QByteArray("setup"));

    // Skipping the dialog after the first job, and only after an accepted one.
    const std::vector<PrintItem> three{listed("a.jpg", true), listed("b.jpg", true), listed("c.jpg", true)};
    PrintEngine::Settings skip = settings(5);
    skip.noDialogAfterFirst = true;
    // Each answers list is used up one reply per dialog, and once it runs out a dialog counts as
    // accepted. A cancelled dialog opens no job, so asked lists only printed jobs: with {false}
    // the second picture asks and is accepted, and the third skips.
    const struct {
        QList<bool> answers;
        QList<bool> asked;
    } cases[] = {
        {{}, {true, false, false}},
        {{false}, {true, false}},          // first cancelled; the second asks again
        {{false, false, true}, {true}},    // only the third is printed, after its dialog
    };
    for (const auto& c : cases) {
        // The same engine runs every case, and each case's first job asks again, so the skip rule
        // restarts with each PrintImage call.
        platform.jobs.clear();
        platform.printDialogAnswers = c.answers;
        engine.PrintImage(three, skip);
        EXPECT_EQ(asks(), c.asked);
        EXPECT_EQ(platform.jobs.first().factor, 5);
    }
    // Cancelled dialogs raise no alert.
    EXPECT_TRUE(alerts.shown.isEmpty());
}

TEST_F(Engine, PictureIsTurnedAndPlacedAtThePrintableCorner)
{
    writePicture(QStringLiteral("p.jpg"), {300, 200});
    // At factor 1 the 300 x 200 picture fits the 252 x 360 area of 縦 - L as 252 x 168, and turned
    // a quarter it fits as 200 x 300 scaled to 240 x 360. Each step of rotate carries the red
    // corner clockwise: top right for 1, bottom right for 2, bottom left for 3.
    const struct {
        int rotate;
        QRect placed;
        QPoint red;   // a point inside the red corner after the turn
    } cases[] = {
        {0, {0, 0, 252, 168}, {20, 20}},
        {1, {0, 0, 240, 360}, {220, 20}},
        {2, {0, 0, 252, 168}, {230, 150}},
        {3, {0, 0, 240, 360}, {20, 340}},
    };
    for (const auto& c : cases) {
        platform.jobs.clear();
        PrintEngine(platform, alerts).PrintImage({listed("p.jpg", true, c.rotate)}, settings());
        ASSERT_EQ(platform.jobs.size(), 1);
        const QImage& sheet = platform.jobs[0].sheet;
        EXPECT_EQ(darkBounds(sheet), c.placed) << c.rotate;
        const QColor at = sheet.pixelColor(c.red);
        // High red and low green show the pixel is in the red block, not the dark fill.
        EXPECT_GT(at.red(), 200) << c.rotate;
        EXPECT_LT(at.green(), 60) << c.rotate;
    }
}

// A job whose end failed is not an accepted one: the next picture asks
// again, and the failed picture is named at the end.
TEST_F(Engine, FailedJobEndIsNotCountedAsPrinted)
{
    for (const char* n : {"a.jpg", "b.jpg", "c.jpg"})
        writePicture(QString::fromLatin1(n));
    const std::vector<PrintItem> three{listed("a.jpg", true), listed("b.jpg", true), listed("c.jpg", true)};
    PrintEngine::Settings skip = settings();
    skip.noDialogAfterFirst = true;
    // The fake reports the first job's end as failed, so the second job becomes the first accepted
    // one; it still asks, and only the third skips.
    platform.finishAnswers = {false, true, true};
    PrintEngine(platform, alerts).PrintImage(three, skip);
    EXPECT_EQ(asks(), (QList<bool>{true, true, false}));
    ASSERT_EQ(alerts.shown.size(), 1);
    EXPECT_EQ(alerts.shown[0].message, QStringLiteral("印刷を完了できなかった画像があります。"));
    EXPECT_EQ(alerts.shown[0].explanation, QStringLiteral("a.jpg"));
    EXPECT_TRUE(alerts.shown[0].onWindow);
}

// The printer prints nothing outside its printable area, and the preview
// shows the picture clipped so: the engine clips it the same way.
TEST_F(Engine, PictureIsClippedToThePrintableArea)
{
    writePicture(QStringLiteral("p.jpg"), {300, 400});
    PrintEngine::Settings a5 = settings();
    a5.page = {420, 595, 18, 18, 18, 18};   // printable 384 x 559
    a5.cutMarks = true;
    // The paper's bottom edge lies at 595 - 18 = 577 below the printable top, and -50 moves the
    // marks up 15 dots to row 562.
    a5.cutMarkAdjust = -50;
    // 縦 - A4 is larger than the A5 paper, so its box is 595 - 36 by 842 - 36, which is 559 x 806.
    // The 300 x 400 picture fits that box as 559 x 745, wider and taller than the printable area.
    PrintEngine(platform, alerts).PrintImage({listed("p.jpg", true, 0, QStringLiteral("縦 - A4"))}, a5);
    ASSERT_EQ(platform.jobs.size(), 1);
    const QImage& sheet = platform.jobs[0].sheet;
    // "縦 - A4" loses the margins on A5 paper: 559 x 745 before the clip.
    EXPECT_EQ(darkBounds(sheet.copy(0, 0, 600, 560)), QRect(0, 0, 384, 559));
    // Row 600 is below the printable area, where the unclipped picture would still reach.
    EXPECT_EQ(qGray(sheet.pixel(10, 600)), 255);
    // The marks are not clipped: 5 mm above the paper's bottom edge.
    EXPECT_LT(qGray(sheet.pixel(2, 562)), 100);
    EXPECT_LT(qGray(sheet.pixel(382, 562)), 100);
}

// Nothing is opened for a picture that cannot be printed, so no blank sheet
// comes out; vanished files are named once at the end.
TEST_F(Engine, UnprintablePicturesOpenNoJob)
{
    writePicture(QStringLiteral("ok.jpg"));
    writeFile(QStringLiteral("broken.jpg"), "not a picture at all");
    QByteArray huge = fixture::encodeJpeg(marked({64, 48}));
    // A baseline frame header has a two-byte length and one precision byte after its marker, then
    // the two-byte height and width, which sof + 5 to sof + 8 overwrite.
    const qsizetype sof = huge.indexOf(QByteArray("\xFF\xC0", 2));
    ASSERT_GT(sof, 0);
    huge[sof + 5] = char(0x4E);   // 20000 x 20000: 400 megapixels
    huge[sof + 6] = char(0x20);
    huge[sof + 7] = char(0x4E);
    huge[sof + 8] = char(0x20);
    writeFile(QStringLiteral("huge.jpg"), huge);

    const std::vector<PrintItem> items{listed("gone1.jpg", true), listed("broken.jpg", true),
                                       listed("huge.jpg", true), listed("ok.jpg", true),
                                       listed("gone2.jpg", true)};
    PrintEngine(platform, alerts).PrintImage(items, settings());
    EXPECT_EQ(platform.jobs.size(), 1);
    // The alerts come in list order: one naming broken.jpg, the memory alert for huge.jpg, then
    // one closing alert that names both vanished files on separate lines, though gone1.jpg came
    // first.
    ASSERT_EQ(alerts.shown.size(), 3);
    EXPECT_TRUE(alerts.shown[0].message.contains(QStringLiteral("broken.jpg")));
    EXPECT_EQ(alerts.shown[1].message, QStringLiteral("メモリ不足のため、画像を開けません。"));
    EXPECT_EQ(alerts.shown[1].explanation, QStringLiteral("アプリケーションに割り当てるメモリを増やして下さい。(4)"));
    EXPECT_EQ(alerts.shown[2].explanation, QStringLiteral("gone1.jpg\ngone2.jpg"));
    EXPECT_TRUE(alerts.shown[2].onWindow);
}

TEST(CutMarks, DrawnOnTheBottomEdgeInTheirColour)
{
    // At factor 5 the paper's bottom edge is (842 - 18) × 5 = 4120 dots down, each mark is 5 × 5 =
    // 25 long, and the right mark starts at the printable width 559 × 5 = 2795. At factor 1 these
    // are 824, 5 and 559.
    const struct {
        int factor;
        qint64 adjust;
        qreal y;
        qreal length, rightEnd;
    } cases[] = {{5, 0, 4120, 25, 2795}, {5, 10, 4134, 25, 2795}, {1, 0, 824, 5, 559}};
    for (const auto& c : cases) {
        PrintEngine::Settings s = settings(c.factor);
        s.cutMarkAdjust = c.adjust;
        // Packed as 0xRRGGBB, which gives the colour 255, 0, 128.
        s.cutMarkColour = 0xFF0080;
        LineRecorder device;
        {
            // The painter ends with the block, so every line has reached the recorder before the
            // checks.
            QPainter p(&device);
            PrintEngine::PrintImage2T(p, s);
        }
        ASSERT_EQ(device.lines.size(), 2);
        EXPECT_EQ(device.lines[0].line, QLineF(0, c.y, c.length, c.y));
        // The right mark runs leftward from the printable right edge.
        EXPECT_EQ(device.lines[1].line, QLineF(c.rightEnd, c.y, c.rightEnd - c.length, c.y));
        EXPECT_EQ(device.lines[0].colour, QColor(255, 0, 128));
        // One dot wide and ending where the mark ends.
        for (const auto& line : device.lines) {
            EXPECT_EQ(line.width, 1.0);
            EXPECT_EQ(line.cap, Qt::FlatCap);
        }
    }
}

TEST(CutMarks, OnlyWhenAskedFor)
{
    for (const bool on : {false, true}) {
        PrintEngine::Settings s = settings(5);
        s.cutMarks = on;
        LineRecorder device;
        {
            QPainter p(&device);
            PrintItem item;
            item.areaName = QStringLiteral("不明");
            // The recorder ignores pictures, so the count measures only the cut marks.
            PrintEngine::drawPage(p, marked({30, 20}), item, s);
        }
        EXPECT_EQ(device.lines.size(), on ? 2 : 0);
    }
}

// The print command reads its settings from the print preferences.
TEST(PrintCommand, UsesThePrintPreferences)
{
    GlobalsGuard guard;
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("x.jpg")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(fixture::encodeJpeg(marked({300, 200})));
    // Closing flushes the JPEG so the engine can read it.
    f.close();

    FakePrintPlatform platform;
    FakePrintAlerts alerts;
    PrintSetting ps;
    ps.setPlatform(&platform, &alerts);
    ps.InitApp();
    platform.pageSetupAnswers = {fakePage("page", {595, 842}, {18, 18, 18, 18})};
    // PrintSetup takes the fake's page-setup answer, which the job's setupText later echoes.
    ps.PrintSetup();
    PrintItem e;
    e.path = f.fileName();
    e.selected = true;
    // The same entry listed twice gives two jobs.
    ps.pPitem = {e, e};
    ps.pPref[12] = 3;   // not a factor: the default
    // Index 33 turns on skipping the dialog after the first job, as the second job's ask shows.
    ps.pPref[33] = 1;
    ps.PrintImage();
    ASSERT_EQ(platform.jobs.size(), 2);
    EXPECT_EQ(platform.jobs[0].factor, 5);
    EXPECT_EQ(platform.jobs[0].setupText, QByteArray("page"));
    EXPECT_FALSE(platform.jobs[1].ask);
}
