/*
 * Tests the thumbnail exports: the single exports by mode, the export of all items as a worker
 * job, and the copy to the clipboard. Each test writes real JPEGs that carry an embedded JPEG
 * thumbnail into a source folder and builds ItemRecords as the grid would hold them. ThumbExport
 * is then driven through ScriptedUi, whose queued answers reply to the save and folder dialogs,
 * while FakeCautionAlert records every alert and replies with scripted answers. Many tests hash
 * the source files before and after, to show that no original was rewritten. gPref is restored
 * after every test.
 */
#include "core/globals.h"
#include "mainwindow/exportalljob.h"
#include "mainwindow/thumbclipboard.h"
#include "mainwindow/thumbexport.h"
#include "support/exfatvolume.h"
#include "support/fakecautionalert.h"
#include "support/jpegwriter.h"
#include "support/filebytes.h"
#include "support/filesizelimit.h"

#include <QClipboard>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each dialog call is recorded in asked as "kind:suggested name", so a test can check both which
// dialogs were opened and which name each one suggested.
class ScriptedUi : public ThumbExportUi {
public:
    QString askExifPath(const QString& name, ThumbSaveAsker::Kind) override { return next("exif", name); }
    QString askJpegPath(const QString& name) override { return next("jpeg", name); }
    QString askPicturePath(const QString& name) override { return next("picture", name); }
    QString askFolder() override { return next("folder", QString()); }

    QStringList answers;     // paths to give, in order; "" cancels
    QStringList asked;       // "kind:suggested name"

private:
    // Answers are consumed in order with takeFirst. Once the queue is empty a null string comes
    // back, which the exporter takes as a cancel; ExportOfAllStoppedOrCancelled relies on this
    // when no folder answer is queued.
    QString next(const char* kind, const QString& name)
    {
        asked << QStringLiteral("%1:%2").arg(QLatin1String(kind), name);
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }
};

// Members are built in declaration order, so ui exists before exporter takes it by reference.
struct ExportFixture : ::testing::Test {
    QTemporaryDir src;
    QTemporaryDir dst;
    FakeCautionAlert alerts;
    ScriptedUi ui;
    ThumbExport exporter{nullptr, ui};
    // A copy is taken when the fixture is built. TearDown puts it back, because tests such as
    // ExifFormAsksAboutTurnsInOrder change gPref.
    decltype(gPref) savedPref = gPref;
    ItemList items;

    void TearDown() override { gPref = savedPref; }

    QString in(const QString& n) const { return QDir(src.path()).filePath(n); }
    QString out(const QString& n) const { return QDir(dst.path()).filePath(n); }

    // An item as the grid would hold it, with its file written.
    ItemRecord& add(const QString& fname, bool ifd1 = true, QSize size = {160, 120})
    {
        // The file gets a JPEG thumbnail in its Exif data. ifd1 separately tells the exporter
        // whether the item has one, and false marks a decoded picture. pict is the picture the
        // grid shows: 160x120 by default, or 120x160 for one turned by the user. The tests check
        // that the exports write this picture's size.
        fixture::JpegSpec spec = fixture::JpegSpec::typical();
        spec.thumb = fixture::JpegSpec::Thumb::Jpeg;
        fixture::writeJpeg(in(fname), spec);
        ItemRecord r;
        r.fname = fname;
        r.path = in(fname);
        r.ifd1 = ifd1;
        r.pict = QImage(size, QImage::Format_RGB32);
        r.pict.fill(Qt::darkCyan);
        r.w = size.width();
        r.h = size.height();
        items.push_back(r);
        return items.back();
    }

    // Hashes the bytes of each item's file, in item order. An equal digest before and after an
    // export shows the originals were not touched. After items.clear() nothing would be hashed.
    QByteArray digest() const
    {
        QCryptographicHash h(QCryptographicHash::Sha256);
        for (const ItemRecord& r : items)
            h.addData(fixture::readBytes(r.path));
        return h.result();
    }
};

} // namespace

// The selection's second field is 0 here. The tests use it as 0 for nothing selected, 1 for the
// single item at the first field, and 2 for the items whose selected flag is set.
TEST_F(ExportFixture, NothingSelectedDoesNothing)
{
    add("a.jpg");
    for (int mode : {0, 1, 2})
        exporter.ExportThumbNail(mode, items, {0, 0});
    EXPECT_TRUE(ui.asked.isEmpty());
    EXPECT_TRUE(alerts.shown.isEmpty());
}

TEST_F(ExportFixture, DecodedPicturesHaveNothingToExport)
{
    // An item without an embedded thumbnail gives one alert and opens no dialog.
    add("plain.jpg", false);
    exporter.ExportThumbNail(ThumbExport::Jpeg, items, {0, 1});
    ASSERT_EQ(alerts.shown.size(), 1);
    EXPECT_EQ(alerts.shown[0].message, "画像ファイルにサムネイルが含まれていません。");
    EXPECT_EQ(alerts.shown[0].explanation, "書き出しは行われません。");
    EXPECT_TRUE(ui.asked.isEmpty());
}

TEST_F(ExportFixture, JpegExportWritesTheShownPictureUnderTheLowerCaseName)
{
    // The suggested name lowers the extension, so IMG_0001.JPG becomes IMG_0001.jpg. The written
    // size is the shown 120x160 picture.
    add("IMG_0001.JPG", true, {120, 160});   // turned by the user
    const QByteArray before = digest();
    ui.answers << out("IMG_0001.jpg");
    exporter.ExportThumbNail(ThumbExport::Jpeg, items, {0, 1});
    EXPECT_EQ(ui.asked, QStringList{"jpeg:IMG_0001.jpg"});
    QImageReader reader(out("IMG_0001.jpg"));
    EXPECT_EQ(reader.format(), "jpeg");
    EXPECT_EQ(reader.size(), QSize(120, 160));
    EXPECT_TRUE(alerts.shown.isEmpty());
    EXPECT_EQ(digest(), before);
}

TEST_F(ExportFixture, TheGridsOwnPicturesAreNeverWritten)
{
    add("a.jpg");
    add("b.jpg");
    const QByteArray before = digest();
    // The first answer is another item's original and the second is the item's own file. Both are
    // refused with the same alert.
    ui.answers << in("b.jpg") << in("a.jpg");
    exporter.ExportThumbNail(ThumbExport::Jpeg, items, {0, 1});
    exporter.ExportThumbNail(ThumbExport::SaveAs, items, {0, 1});
    ASSERT_EQ(alerts.shown.size(), 2);
    EXPECT_EQ(alerts.shown[0].message, "元の画像ファイルには書き出せません。");
    EXPECT_EQ(digest(), before);

    // The Exif form suggests the picture's own name: refused as well.
    ui.answers << in("a.jpg");
    exporter.ExportThumbNail(ThumbExport::ExifForm, items, {0, 1});
    EXPECT_EQ(ui.asked.last(), "exif:a.jpg");
    // Exactly three alerts: the refusal ends the export before any write could fail.
    EXPECT_EQ(alerts.shown.size(), 3);   // the refusal, and no failure report after it
    EXPECT_EQ(digest(), before);
}

TEST_F(ExportFixture, SaveAsWritesTheFormatOfTheChosenName)
{
    add("a.jpg");
    // The format follows the chosen extension, so pic.png is written as PNG. A name without an
    // extension gets ".jpg" and JPEG data.
    ui.answers << out("pic.png") << out("noext");
    exporter.ExportThumbNail(ThumbExport::SaveAs, items, {0, 1});
    exporter.ExportThumbNail(ThumbExport::SaveAs, items, {0, 1});
    EXPECT_EQ(QImageReader(out("pic.png")).format(), "png");
    EXPECT_EQ(QImageReader(out("noext.jpg")).format(), "jpeg");
}

TEST_F(ExportFixture, ExifFormAsksAboutTurnsInOrder)
{
    // With both turn fields set and prefExifRotate on, the export asks two questions. The first is
    // answered Action and the second Cancel, so no save dialog opens.
    ItemRecord& item = add("a.jpg");
    item.rot = 1;
    item.rotate = 1;
    gPref[prefExifRotate] = 1;

    alerts.answers = {AlertAnswer::Action, AlertAnswer::Cancel};
    exporter.ExportThumbNail(ThumbExport::ExifForm, items, {0, 1});
    ASSERT_EQ(alerts.shown.size(), 2);
    EXPECT_EQ(alerts.shown[0].message, "回転画像はexif形式で書き出しできません。");
    EXPECT_EQ(alerts.shown[0].actionCaption, "実行");
    EXPECT_TRUE(alerts.shown[1].message.startsWith("表示画像はexifの情報に従って"));
    EXPECT_TRUE(ui.asked.isEmpty());

    alerts.shown.clear();
    // With the scripted answers used up, the remaining question is answered so that the export
    // goes on to its dialog.
    gPref[prefExifRotate] = 0;   // no second question
    ui.answers << out("thumb.jpg");
    exporter.ExportThumbNail(ThumbExport::ExifForm, items, {0, 1});
    EXPECT_EQ(alerts.shown.size(), 1);
    EXPECT_EQ(ui.asked, QStringList{"exif:a.jpg"});
    EXPECT_EQ(QImageReader(out("thumb.jpg")).size(), QSize(160, 120));
}

// Three items are added and b is unselected, so the selection {2,2} covers a and c. The first
// answer "" cancels a, and the export still goes on to c.
TEST_F(ExportFixture, SeveralSelectedKeepGoingAfterOneCancel)
{
    for (const char* n : {"a.jpg", "b.jpg", "c.jpg"})
        add(n).selected = true;
    items[1].selected = false;
    ui.answers << "" << out("c.jpg");
    exporter.ExportThumbNail(ThumbExport::Jpeg, items, {2, 2});
    EXPECT_EQ(ui.asked, (QStringList{"jpeg:a.jpg", "jpeg:c.jpg"}));
    EXPECT_TRUE(QFile::exists(out("c.jpg")));
    EXPECT_FALSE(QFile::exists(out("a.jpg")));
}

// a.jpeg and a.jpg both map to a.jpg. The first item in the list takes the plain name (160x120)
// and the second gets "a (2).jpg" (120x160). plain.jpg has no thumbnail, so nothing is written for
// it. The existing d.jpg is skipped and keeps its bytes. That gives 2 written and 1 skipped, out
// of 4 progress steps.
TEST_F(ExportFixture, ExportOfAllWritesNewFilesOnly)
{
    add("a.jpeg");
    add("a.jpg", true, {120, 160});
    add("plain.jpg", false);
    add("d.jpg");
    QFile existing(out("d.jpg"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("keep");
    existing.close();

    ui.answers << dst.path();
    const std::unique_ptr<ExportAllJob> job = exporter.ExportThumbNailAll(items);
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(job->mode(), 2);
    EXPECT_EQ(job->statusText(), "書き出し中...");
    EXPECT_EQ(job->progressMaximum(), 4);   // one step per item: the bar fills
    items.clear();   // the job works from its own copies
    WorkerJob::Control ctl;
    job->run(ctl);
    EXPECT_EQ(ctl.progress.load(), 4);
    EXPECT_EQ(job->written(), 2);
    EXPECT_EQ(job->skipped(), 1);
    EXPECT_EQ(QImageReader(out("a.jpg")).size(), QSize(160, 120));
    EXPECT_EQ(QImageReader(out("a (2).jpg")).size(), QSize(120, 160));
    EXPECT_FALSE(QFile::exists(out("plain.jpg")));
    EXPECT_EQ(fixture::readBytes(out("d.jpg")), "keep");
}

// a.jpg would land on its own original and is not written. B.JPG becomes B.jpg beside it, which is
// a different name on this folder's file system. So one file is written and the digest stays the
// same.
TEST_F(ExportFixture, ExportOfAllIntoTheSourceFolderLeavesTheOriginals)
{
    add("a.jpg");
    add("B.JPG");
    const QByteArray before = digest();
    ui.answers << src.path();
    const auto job = exporter.ExportThumbNailAll(items);
    WorkerJob::Control ctl;
    job->run(ctl);
    EXPECT_EQ(digest(), before);
    EXPECT_EQ(job->written(), 1);   // B.jpg
    EXPECT_TRUE(QFile::exists(in("B.jpg")));
}

// The first call finds no folder answer and returns nullptr. The second job has stop set before it
// runs, so it writes nothing and reports stopped. An empty item list still yields a job, with a
// maximum of 0.
TEST_F(ExportFixture, ExportOfAllStoppedOrCancelled)
{
    add("a.jpg");
    EXPECT_EQ(exporter.ExportThumbNailAll(items), nullptr);   // folder dialog cancelled
    ui.answers << dst.path();
    const auto job = exporter.ExportThumbNailAll(items);
    WorkerJob::Control ctl;
    ctl.stop = true;
    job->run(ctl);
    EXPECT_EQ(job->written(), 0);
    EXPECT_TRUE(job->takeResult().stopped);
    EXPECT_TRUE(QDir(dst.path()).isEmpty());
    ItemList none;
    ui.answers << dst.path();
    EXPECT_EQ(exporter.ExportThumbNailAll(none)->progressMaximum(), 0);
}

// A name typed without an extension gets ".jpg" after the dialog's own
// question about replacing a file: an existing file of the final name is
// asked about again, and kept when the user says スキップ.
TEST_F(ExportFixture, ANameWithoutExtensionAsksBeforeReplacingItsJpeg)
{
    // For each mode, holiday.jpg is rewritten first and two "holiday" answers are queued, one for
    // each export. The first replace question is answered Cancel and the file keeps its bytes. The
    // second is answered Action and the file is replaced with JPEG data.
    add("a.jpg");
    for (const int mode : {ThumbExport::Jpeg, ThumbExport::SaveAs}) {
        SCOPED_TRACE(mode);
        alerts.shown.clear();
        fixture::writeBytes(out("holiday.jpg"), "holiday");
        ui.answers << out("holiday") << out("holiday");
        alerts.answers = {AlertAnswer::Cancel, AlertAnswer::Action};
        exporter.ExportThumbNail(mode, items, {0, 1});
        ASSERT_EQ(alerts.shown.size(), 1);
        EXPECT_EQ(alerts.shown[0].message, "「holiday.jpg」はすでに存在します。置き換えますか?");
        EXPECT_EQ(fixture::readBytes(out("holiday.jpg")), "holiday");
        exporter.ExportThumbNail(mode, items, {0, 1});   // 置き換える
        EXPECT_EQ(alerts.shown.size(), 2);
        EXPECT_EQ(QImageReader(out("holiday.jpg")).format(), "jpeg");
    }
}

// On a camera card the name with ".jpg" added can reach a file that the card
// lists under another spelling: the question names that file as listed.
TEST_F(ExportFixture, OnACardANameWithoutExtensionIsAskedAboutAsTheCardListsIt)
{
    // The test is skipped when no exFAT card can be mounted. On the card, "holiday" plus ".jpg"
    // reaches HOLIDAY.JPG, and the question must name the file as the card lists it. Answering
    // Cancel keeps the photo.
    fixture::ExfatVolume card;
    if (!card.mounted())
        GTEST_SKIP() << card.skipReason().toStdString();
    add("a.jpg");
    fixture::writeBytes(card.path("HOLIDAY.JPG"), "a photo");
    for (const int mode : {ThumbExport::Jpeg, ThumbExport::SaveAs}) {
        SCOPED_TRACE(mode);
        alerts.shown.clear();
        ui.answers << card.path("holiday");
        alerts.answers = {AlertAnswer::Cancel};
        exporter.ExportThumbNail(mode, items, {0, 1});
        ASSERT_EQ(alerts.shown.size(), 1);
        EXPECT_EQ(alerts.shown[0].message, "「HOLIDAY.JPG」はすでに存在します。置き換えますか?");
        EXPECT_EQ(fixture::readBytes(card.path("HOLIDAY.JPG")), "a photo");
    }
}

// On a full disk a replaced file is kept whole, and the export names the file
// it could not write: the JPEG export and the Exif form alike.
TEST_F(ExportFixture, AFullDiskKeepsTheFileBeingReplaced)
{
    // A 4000-byte file is replaced while FileSizeLimit(64) holds. The braces confine that limit to
    // the export alone.
    add("a.jpg");
    const QByteArray earlier(4000, 'e');
    for (const int mode : {ThumbExport::Jpeg, ThumbExport::ExifForm}) {
        SCOPED_TRACE(mode);
        alerts.shown.clear();
        fixture::writeBytes(out("thumb.jpg"), earlier);
        ui.answers << out("thumb.jpg");
        {
            const fixture::FileSizeLimit full(64);
            exporter.ExportThumbNail(mode, items, {0, 1});
        }
        EXPECT_EQ(fixture::readBytes(out("thumb.jpg")), earlier);
        ASSERT_EQ(alerts.shown.size(), 1);
        EXPECT_EQ(alerts.shown[0].message, "サムネイルの書き出しに失敗しました。");
        EXPECT_EQ(alerts.shown[0].explanation, "「thumb.jpg」を書き込めませんでした。書き出しは行われません。");
        // Hidden files are listed too, so a leftover partial file would show up beside thumb.jpg.
        EXPECT_EQ(QDir(dst.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"thumb.jpg"});
    }
}

// The Exif form refuses a chosen name that is a link, as the other exports
// do: the file it points to stays as it was.
TEST_F(ExportFixture, ExifFormNeverWritesThroughALink)
{
    // thumb.jpg is a link to a file in another folder. The export must fail with the failure
    // alert, leave the linked file as it was, and keep the link a link.
    add("a.jpg");
    QTemporaryDir elsewhere;
    const QString victim = QDir(elsewhere.path()).filePath("victim.jpg");
    fixture::writeBytes(victim, "keep me");
    ASSERT_TRUE(QFile::link(victim, out("thumb.jpg")));
    ui.answers << out("thumb.jpg");
    exporter.ExportThumbNail(ThumbExport::ExifForm, items, {0, 1});
    EXPECT_EQ(fixture::readBytes(victim), "keep me");
    EXPECT_TRUE(QFileInfo(out("thumb.jpg")).isSymLink());
    ASSERT_EQ(alerts.shown.size(), 1);
    EXPECT_EQ(alerts.shown[0].message, "サムネイルの書き出しに失敗しました。");
}

// Only {0,1} yields a picture. {0,0} selects nothing and {0,2} selects several. {1,1} is
// plain.jpg, which has no thumbnail. {5,1} and {-1,1} are out of range. The clipboard gets the
// shown 120x160 picture.
TEST_F(ExportFixture, ClipboardTakesOnlyOneThumbnailOfTheExifData)
{
    add("a.jpg", true, {120, 160});
    add("plain.jpg", false);
    struct Case { SelectionState sel; bool copies; };
    const Case cases[] = {{{0, 0}, false}, {{0, 2}, false}, {{1, 1}, false},
                          {{5, 1}, false}, {{-1, 1}, false}, {{0, 1}, true}};
    for (const Case& c : cases)
        EXPECT_EQ(ThumbClipboard::pictureToCopy(items, c.sel).has_value(), c.copies)
            << c.sel.cidx << "/" << c.sel.flg;
    ASSERT_TRUE(ThumbClipboard::GenClipboard(items, {0, 1}));
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(120, 160));
}
