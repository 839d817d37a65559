// The window's exports on a camera card (exFAT through exfat-fuse), where the
// thumbnail's name IMG_0001.jpg is the photo IMG_0001.JPG itself: no export
// may put a thumbnail in a photo's place, whatever spelling reaches it.
#include "browser/thumblistmodel.h"
#include "browser/thumbloader.h"
#include "mainwindow/browsercontroller.h"
#include "mainwindow/thumbexport.h"
#include "mainwindow/window1.h"
#include "support/exfatvolume.h"
#include "support/fakecautionalert.h"
#include "support/filebytes.h"
#include "support/jpegwriter.h"
#include "support/windowtesthome.h"

#include <QCryptographicHash>
#include <QDir>
#include <gtest/gtest.h>

namespace {

// Answers every save dialog with the suggested name in the pictures' own
// folder, as a user who only presses "Save" would; the Exif form spelt in
// lower case, as a user might type it.
class CardFolderUi : public ThumbExportUi {
public:
    explicit CardFolderUi(QString folder) : folder_(std::move(folder)) {}
    QString askExifPath(const QString& name, ThumbSaveAsker::Kind) override
    {
        return QDir(folder_).filePath(name.toLower());
    }
    QString askJpegPath(const QString& name) override { return QDir(folder_).filePath(name); }
    QString askPicturePath(const QString& name) override { return QDir(folder_).filePath(name); }
    QString askFolder() override { return folder_; }

private:
    QString folder_;
};

QByteArray digest(const QString& folder)
{
    QCryptographicHash h(QCryptographicHash::Sha256);
    const QDir dir(folder);
    for (const QString& n : dir.entryList(QDir::Files, QDir::Name)) {
        h.addData(n.toUtf8());
        h.addData(fixture::readBytes(dir.filePath(n)));
    }
    return h.result();
}

class Window1CardTest : public fixture::WindowTestHome {};

TEST_F(Window1CardTest, ExportsIntoThePhotosFolderNeverReplaceAPhoto)
{
    fixture::ExfatVolume card;
    if (!card.mounted())
        GTEST_SKIP() << card.skipReason().toStdString();
    const QString photos = card.path("DCIM/100CANON");
    ASSERT_TRUE(QDir().mkpath(photos));
    fixture::JpegSpec spec = fixture::JpegSpec::typical();
    spec.thumb = fixture::JpegSpec::Thumb::Jpeg;
    for (const char* name : {"IMG_0001.JPG", "IMG_0002.JPG"})
        ASSERT_TRUE(fixture::writeJpeg(QDir(photos).filePath(name), spec));
    const QByteArray before = digest(photos);
    gPref[prefTypeListCount] = 1;
    gPref[prefTypeListOn] = 1;
    gPrefS[1] = QStringLiteral("JPEG:jpe;jpeg;jpg");

    FakeCautionAlert alerts;   // answers 置き換える / 実行 to every question
    Window1* w = Window1::instance();
    ThumbListModel& model = w->browser().model();
    ThumbLoader& loader = w->browser().loader();
    w->SelFolder1(photos);
    loader.waitForFinished();
    ASSERT_EQ(model.count(), 2);
    w->setExportUi(std::make_unique<CardFolderUi>(photos));

    w->SelectAll();
    EXPECT_TRUE(w->_FileExportJpeg_Action());
    EXPECT_TRUE(w->_FileExportExif_Action());
    ASSERT_EQ(alerts.shown.size(), 4);
    for (const CautionAlert& a : alerts.shown)
        EXPECT_EQ(a.message, "元の画像ファイルには書き出せません。");
    EXPECT_EQ(digest(photos), before);

    // The export of all items keeps them too, and says why it wrote nothing.
    alerts.shown.clear();
    model.unselect();
    EXPECT_TRUE(w->_FileExportJpegAll_Action());
    loader.waitForFinished();
    QCoreApplication::processEvents();
    EXPECT_EQ(digest(photos), before);
    ASSERT_EQ(alerts.shown.size(), 1);
    EXPECT_EQ(alerts.shown[0].message, "同じ名前のファイルがあるサムネイルは書き出しませんでした。");
    EXPECT_TRUE(alerts.shown[0].explanation.startsWith("2 個のサムネイルは"));
    closeWindow(w);
}

} // namespace
