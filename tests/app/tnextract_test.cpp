#include "core/picturetypes.h"
#include "app/thumbextraction.h"
#include "core/thumbfiles.h"
#include "support/fakecautionalert.h"
#include "support/jpegwriter.h"
#include "support/filebytes.h"
#include "support/exfatvolume.h"
#include "support/filesizelimit.h"
#include "support/folderlistings.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

void writePicture(const QString& path, int orientation = 0, bool thumb = true)
{
    fixture::JpegSpec spec = fixture::JpegSpec::typical();
    spec.thumb = thumb ? fixture::JpegSpec::Thumb::Jpeg : fixture::JpegSpec::Thumb::None;
    spec.thumbOrientation = orientation;
    ASSERT_TRUE(fixture::writeJpeg(path, spec));
}

// Digest of every file in a folder, to show that nothing there changed.
QMap<QString, QByteArray> snapshot(const QString& folder)
{
    QMap<QString, QByteArray> m;
    const QDir dir(folder);
    for (const QString& n : dir.entryList(QDir::Files))
        m[n] = QCryptographicHash::hash(fixture::readBytes(dir.filePath(n)), QCryptographicHash::Sha256);
    return m;
}

struct ExtractionFixture : ::testing::Test {
    QTemporaryDir src;
    QTemporaryDir dst;
    PictureTypeMatcher matcher{QStringList{"JPEG:jpe;jpeg;jpg"}};
    FakeCautionAlert alerts;
    int asked = 0;
    ThumbExtraction::FolderChooser chooseDst = [this] {
        ++asked;
        return dst.path();
    };
    QString in(const QString& n) const { return QDir(src.path()).filePath(n); }
    QString out(const QString& n) const { return QDir(dst.path()).filePath(n); }
};

} // namespace

TEST(ThumbFiles, OutputNames)
{
    EXPECT_EQ(ThumbFiles::exportName("IMG_0001.JPG"), "IMG_0001.jpg");
    EXPECT_EQ(ThumbFiles::exportName("a.b.jpg"), "a.b.jpg");
    EXPECT_EQ(ThumbFiles::exportName("README"), "README.jpg");
    EXPECT_EQ(ThumbFiles::batchNames({"a.jpg", "a.jpeg", "b.jpg", "a.JPG", "a (2).jpg", "a.jpe"}),
              (QStringList{"a.jpg", "a (3).jpg", "b.jpg", "a (4).jpg", "a (2).jpg", "a (5).jpg"}));
}

TEST_F(ExtractionFixture, WritesEveryFoundThumbnailAsJpegAndLeavesTheOriginals)
{
    writePicture(in("IMG_0001.JPG"));
    writePicture(in("IMG_0002.jpg"));
    writePicture(in("IMG_0003.jpeg"));
    writePicture(in("nothumb.jpg"), 0, false);
    fixture::writeBytes(in("notes.txt"), "text");
    const auto before = snapshot(src.path());

    const QList<ExtractedThumb> records = ThumbExtraction::collect(src.path(), matcher, false);
    ASSERT_EQ(records.size(), 4);
    EXPECT_EQ(records[3].fname, "nothumb.jpg");
    EXPECT_FALSE(records[3].ifd1);

    const ExtractionResult r = ThumbExtraction::run(src.path(), matcher, false, chooseDst, nullptr);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(r.written, 3);
    EXPECT_EQ(r.failed, 0);
    EXPECT_EQ(QDir(dst.path()).entryList(QDir::Files),
              (QStringList{"IMG_0001.jpg", "IMG_0002.jpg", "IMG_0003.jpg"}));
    const QImage written(out("IMG_0001.jpg"), "jpeg");
    EXPECT_EQ(written.size(), QSize(160, 120));
    EXPECT_TRUE(alerts.shown.isEmpty());
    EXPECT_EQ(snapshot(src.path()), before);
}

TEST_F(ExtractionFixture, NothingFoundAsksNothingAndCancelWritesNothing)
{
    writePicture(in("nothumb.jpg"), 0, false);
    EXPECT_FALSE(ThumbExtraction::run(src.path(), matcher, false, chooseDst, nullptr).asked);
    EXPECT_EQ(asked, 0);

    writePicture(in("a.jpg"));
    const ExtractionResult r =
        ThumbExtraction::run(src.path(), matcher, false, [] { return QString(); }, nullptr);
    EXPECT_TRUE(r.asked);
    EXPECT_EQ(r.written, 0);
    EXPECT_TRUE(QDir(dst.path()).entryList(QDir::Files).isEmpty());

    const PictureTypeMatcher none{QStringList{}};
    EXPECT_TRUE(ThumbExtraction::collect(src.path(), none, false).isEmpty());
}

TEST_F(ExtractionFixture, ThumbnailsTurnByTheirOrientationWhenAsked)
{
    writePicture(in("r.jpg"), 6);
    EXPECT_EQ(ThumbExtraction::collect(src.path(), matcher, false)[0].pict.size(), QSize(160, 120));
    EXPECT_EQ(ThumbExtraction::collect(src.path(), matcher, true)[0].pict.size(), QSize(120, 160));
}

TEST_F(ExtractionFixture, SharedBodiesDoNotOverwriteEachOther)
{
    writePicture(in("a.jpeg"));
    writePicture(in("a.jpg"), 6);
    const ExtractionResult r = ThumbExtraction::run(src.path(), matcher, true, chooseDst, nullptr);
    EXPECT_EQ(r.written, 2);
    EXPECT_EQ(QImage(out("a.jpg")).size(), QSize(160, 120));       // a.jpeg, first by name
    EXPECT_EQ(QImage(out("a (2).jpg")).size(), QSize(120, 160));   // a.jpg
}

TEST_F(ExtractionFixture, ExistingFilesAreReplacedOnlyWhenTheUserAgrees)
{
    writePicture(in("a.jpg"));
    writePicture(in("b.jpg"));
    fixture::writeBytes(out("a.jpg"), "old a");
    fixture::writeBytes(out("b.jpg"), "old b");
    alerts.answers = {AlertAnswer::Cancel, AlertAnswer::Action};
    const ExtractionResult r = ThumbExtraction::run(src.path(), matcher, false, chooseDst, nullptr);
    ASSERT_EQ(alerts.shown.size(), 2);
    EXPECT_EQ(alerts.shown[0].message, "「a.jpg」はすでに存在します。置き換えますか?");
    EXPECT_EQ(fixture::readBytes(out("a.jpg")), "old a");
    EXPECT_FALSE(QImage(out("b.jpg")).isNull());
    EXPECT_EQ(r.skipped, 1);
    EXPECT_EQ(r.written, 1);
}

TEST_F(ExtractionFixture, NeverWritesThroughALink)
{
    QTemporaryDir elsewhere;
    const QString victim = QDir(elsewhere.path()).filePath("victim");
    fixture::writeBytes(victim, "keep me");
    writePicture(in("a.jpg"));
    writePicture(in("b.jpg"));
    ASSERT_TRUE(QFile::link(victim, out("a.jpg")));
    ASSERT_TRUE(QFile::link(QDir(elsewhere.path()).filePath("missing"), out("b.jpg")));
    const ExtractionResult r = ThumbExtraction::run(src.path(), matcher, false, chooseDst, nullptr);
    EXPECT_EQ(r.skipped, 2);
    EXPECT_TRUE(alerts.shown.isEmpty());
    EXPECT_EQ(fixture::readBytes(victim), "keep me");
    EXPECT_FALSE(QFile::exists(QDir(elsewhere.path()).filePath("missing")));
}

TEST_F(ExtractionFixture, TheSourceFolderAsDestinationKeepsEveryOriginal)
{
    writePicture(in("a.jpg"));
    writePicture(in("B.JPG"));
    const auto before = snapshot(src.path());
    const ExtractionResult r = ThumbExtraction::run(
        src.path(), matcher, false, [this] { return src.path(); }, nullptr);
    // An original is not even offered for replacing; that it was kept is
    // said once, with the count.
    ASSERT_EQ(alerts.shown.size(), 1);
    EXPECT_EQ(alerts.shown[0].message, "元の画像と同じ名前のサムネイルは書き出しませんでした。");
    EXPECT_TRUE(alerts.shown[0].explanation.startsWith("1 個のサムネイルは"));
    EXPECT_EQ(r.skipped, 1);
    EXPECT_EQ(r.originals, 1);
    EXPECT_EQ(r.written, 1);               // B.jpg beside B.JPG

    // A folder whose every picture has an original's name writes nothing
    // and says so, once.
    alerts.shown.clear();
    QTemporaryDir plain;
    for (const char* n : {"x.jpg", "y.jpg", "z.jpg"})
        writePicture(QDir(plain.path()).filePath(n));
    const ExtractionResult none = ThumbExtraction::run(
        plain.path(), matcher, false, [&plain] { return plain.path(); }, nullptr);
    EXPECT_EQ(none.written, 0);
    EXPECT_EQ(none.originals, 3);
    ASSERT_EQ(alerts.shown.size(), 1);
    EXPECT_TRUE(alerts.shown[0].explanation.startsWith("3 個のサムネイルは"));
    auto after = snapshot(src.path());
    EXPECT_TRUE(after.remove("B.jpg"));
    EXPECT_EQ(after, before);
}

TEST_F(ExtractionFixture, AnUnwritableDestinationIsReportedOnce)
{
    writePicture(in("a.jpg"));
    writePicture(in("b.jpg"));
    const ExtractionResult r = ThumbExtraction::run(
        src.path(), matcher, false, [this] { return dst.path() + "/missing/folder"; }, nullptr);
    EXPECT_EQ(r.failed, 2);
    ASSERT_EQ(alerts.shown.size(), 1);
    EXPECT_EQ(alerts.shown[0].message, "サムネイルの書き出しに失敗しました。");
}

// A camera card: exFAT matches IMG_0001.jpg to the photo IMG_0001.JPG, so a
// thumbnail of that name would replace the photo. Whatever the user answers,
// and by whatever spelling the folders were given, the photos stay.
TEST(ExtractionOnACard, ThePhotosAreNeverReplacedByTheirThumbnails)
{
    fixture::ExfatVolume card;
    if (!card.mounted())
        GTEST_SKIP() << card.skipReason().toStdString();
    ASSERT_TRUE(QDir().mkpath(card.path("DCIM/100CANON")));
    for (const char* n : {"IMG_0001.JPG", "IMG_0002.JPG"})
        writePicture(card.path(QStringLiteral("DCIM/100CANON/") + n));
    const auto before = snapshot(card.path("DCIM/100CANON"));
    const PictureTypeMatcher matcher{QStringList{"JPEG:jpe;jpeg;jpg"}};
    struct Case { const char* opened; const char* chosen; };
    for (const Case c : {Case{"DCIM/100CANON", "DCIM/100CANON"}, Case{"dcim/100canon", "DCIM/100CANON"},
                         Case{"DCIM/100CANON", "dcim/100Canon"}}) {
        SCOPED_TRACE(std::string(c.opened) + " -> " + c.chosen);
        FakeCautionAlert alerts;   // would answer 置き換える to every question
        const ExtractionResult r = ThumbExtraction::run(
            card.path(c.opened), matcher, false, [&] { return card.path(c.chosen); }, nullptr);
        EXPECT_EQ(r.written, 0);
        EXPECT_EQ(r.originals, 2);
        ASSERT_EQ(alerts.shown.size(), 1);
        EXPECT_EQ(alerts.shown[0].message, "元の画像と同じ名前のサムネイルは書き出しませんでした。");
        EXPECT_EQ(snapshot(card.path("DCIM/100CANON")), before);
    }

    // Another folder of the card takes the thumbnails as new files.
    ASSERT_TRUE(QDir().mkpath(card.path("thumbs")));
    FakeCautionAlert alerts;
    const ExtractionResult r = ThumbExtraction::run(
        card.path("DCIM/100CANON"), matcher, false, [&] { return card.path("thumbs"); }, nullptr);
    EXPECT_EQ(r.written, 2);
    EXPECT_EQ(QDir(card.path("thumbs")).entryList(QDir::Files),
              (QStringList{"IMG_0001.jpg", "IMG_0002.jpg"}));
}

// However many thumbnails meet a file already there, a run lists the folder
// it writes into once: the files it creates there between two questions are
// taken into that listing, not listed again.
TEST_F(ExtractionFixture, ARunListsTheFolderItWritesIntoOnce)
{
    for (const char* n : {"a1.jpg", "a2.JPG", "a3.jpg", "a4.JPG", "a5.jpg", "a6.JPG"})
        writePicture(in(n));
    const QList<ExtractedThumb> records = ThumbExtraction::collect(src.path(), matcher, false);
    struct Case {
        const char* what;
        bool own;   // into the pictures' own folder, else into one of older thumbnails
        int written, originals, questions;
    };
    for (const Case c : {Case{"own folder", true, 3, 3, 0}, Case{"older thumbnails", false, 3, 0, 3}}) {
        SCOPED_TRACE(c.what);
        const QString dest = c.own ? src.path() : dst.path();
        if (!c.own)
            for (const char* n : {"a1.jpg", "a3.jpg", "a5.jpg"})
                fixture::writeBytes(out(n), "older");
        alerts.shown.clear();
        alerts.answers = {AlertAnswer::Cancel, AlertAnswer::Cancel, AlertAnswer::Cancel};
        fixture::FolderListings listings(dest);
        ASSERT_TRUE(listings.watching());
        const ExtractionResult r = ThumbExtraction::writeAll(records, dest, nullptr);
        EXPECT_EQ(listings.count(), 1);
        EXPECT_EQ(r.written, c.written);
        EXPECT_EQ(r.originals, c.originals);
        const auto questions = std::count_if(alerts.shown.begin(), alerts.shown.end(),
                                             [](const CautionAlert& a) { return a.buttons == 2; });
        EXPECT_EQ(questions, c.questions);
    }
}

namespace {

// The questions of an extraction from one folder into another, each answered
// スキップ.
QStringList replaceQuestions(const QString& from, const QString& into, FakeCautionAlert& alerts,
                             ExtractionResult* result)
{
    alerts.answers = QList<AlertAnswer>(8, AlertAnswer::Cancel);
    const PictureTypeMatcher matcher{QStringList{"JPEG:jpe;jpeg;jpg"}};
    *result = ThumbExtraction::run(from, matcher, false, [&] { return into; }, nullptr);
    QStringList questions;
    for (const CautionAlert& a : alerts.shown)
        questions << a.message;
    return questions;
}

} // namespace

// On a card the thumbnail's name can reach a file that its folder lists
// under another spelling, such as another photo of the same number: the
// question names that file as the user sees it, and so does a question about
// a thumbnail the run itself wrote a moment before.
TEST(ExtractionOnACard, TheQuestionNamesTheFileAsTheCardListsIt)
{
    fixture::ExfatVolume card;
    if (!card.mounted())
        GTEST_SKIP() << card.skipReason().toStdString();
    ASSERT_TRUE(QDir().mkpath(card.path("DCIM/100TEST")));
    ASSERT_TRUE(QDir().mkpath(card.path("DCIM/101TEST")));
    for (const char* n : {"IMG_0001.JPG", "IMG_0002.JPG", "img_0002.jpeg"})
        writePicture(card.path(QStringLiteral("DCIM/100TEST/") + n));
    writePicture(card.path("DCIM/101TEST/IMG_0001.JPG"), 6);
    const QByteArray other = fixture::readBytes(card.path("DCIM/101TEST/IMG_0001.JPG"));

    FakeCautionAlert alerts;
    ExtractionResult r;
    EXPECT_EQ(replaceQuestions(card.path("DCIM/100TEST"), card.path("DCIM/101TEST"), alerts, &r),
              (QStringList{"「IMG_0001.JPG」はすでに存在します。置き換えますか?",
                           "「IMG_0002.jpg」はすでに存在します。置き換えますか?"}));
    EXPECT_EQ(r.written, 1);
    EXPECT_EQ(r.skipped, 2);
    EXPECT_EQ(fixture::readBytes(card.path("DCIM/101TEST/IMG_0001.JPG")), other);
    EXPECT_EQ(QDir(card.path("DCIM/101TEST")).entryList(QDir::Files),
              (QStringList{"IMG_0001.JPG", "IMG_0002.jpg"}));
}

// On a disk that tells names apart by case, only the file of exactly the
// thumbnail's name is asked about, under that name; the other spellings get
// thumbnails of their own beside them.
TEST_F(ExtractionFixture, TheQuestionNamesTheFileExactlyOnACaseSensitiveDisk)
{
    for (const char* n : {"IMG_0001.JPG", "IMG_0002.JPG", "img_0002.jpeg"})
        writePicture(in(n));
    for (const char* n : {"IMG_0001.JPG", "IMG_0001.jpg", "IMG_0002.JPG"})
        fixture::writeBytes(out(n), "another");
    ExtractionResult r;
    EXPECT_EQ(replaceQuestions(src.path(), dst.path(), alerts, &r),
              QStringList{"「IMG_0001.jpg」はすでに存在します。置き換えますか?"});
    EXPECT_EQ(r.written, 2);
    EXPECT_EQ(QDir(dst.path()).entryList(QDir::Files, QDir::Name),
              (QStringList{"IMG_0001.JPG", "IMG_0001.jpg", "IMG_0002.JPG", "IMG_0002.jpg", "img_0002.jpg"}));
}

// On a full disk a replaced thumbnail keeps the earlier file whole, and the
// run says that it could not write it.
TEST_F(ExtractionFixture, AFullDiskKeepsTheFileItWouldReplace)
{
    writePicture(in("a.jpg"));
    const QByteArray earlier(4000, 'e');
    fixture::writeBytes(out("a.jpg"), earlier);
    ExtractionResult r;
    {
        const fixture::FileSizeLimit full(64);
        r = ThumbExtraction::run(src.path(), matcher, false, chooseDst, nullptr);
    }
    EXPECT_EQ(r.written, 0);
    EXPECT_EQ(r.failed, 1);
    EXPECT_EQ(fixture::readBytes(out("a.jpg")), earlier);
    ASSERT_EQ(alerts.shown.size(), 2);   // the question, then the failure
    EXPECT_EQ(alerts.shown[1].message, "サムネイルの書き出しに失敗しました。");
    EXPECT_EQ(QDir(dst.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"a.jpg"});
}
