// The Exif window itself: its pages, bold values, plain file name, sizes
// that fit the texts, and copying selected rows of all four lists.
#include "exifwindow/exifinfogps.h"

#include "exif/exifgps.h"
#include "exifwindow/exiftablist.h"
#include "support/jpegwriter.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Gives gtest a std::string, so failures print the Japanese text readably.
std::string u8(const QString& s) { return s.toStdString(); }

// Sets the application font to 12 pixels, so every size check runs at a known font, and restores
// the previous font afterwards. The pages come from one typical MM-order JPEG that is parsed in
// memory.
class ExifInfoGPSTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        oldFont_ = QApplication::font();
        QFont f = oldFont_;
        f.setPixelSize(12);
        QApplication::setFont(f);
        exifGPS reader;
        reader.setSourceBytes(fixture::makeJpeg(fixture::JpegSpec::typical(fixture::Order::MM)));
        reader.GetExif();
        // An ASSERT in SetUp ends the test, so no test runs on empty pages.
        ASSERT_TRUE(reader.ret);
        pages_ = ExifTabs::pagesOf(reader);
        // "before" lets a test tell whether a copy wrote the clipboard or left it alone.
        QApplication::clipboard()->setText(QStringLiteral("before"));
    }
    void TearDown() override { QApplication::setFont(oldFont_); }

    std::array<ExifTabs::Page, 4> pages_;

private:
    QFont oldFont_;
};

TEST_F(ExifInfoGPSTest, PagesListsAndBoldValues)
{
    ExifInfoGPS w;
    w.setPages(pages_);
    EXPECT_EQ(u8(w.windowTitle()), "Exif情報");
    ASSERT_EQ(w.TabPanel1()->count(), 4);
    EXPECT_EQ(u8(w.TabPanel1()->tabText(0)), "Exif 概要");
    EXPECT_EQ(u8(w.TabPanel1()->tabText(3)), "GPS IFD 詳細");
    EXPECT_EQ(w.TabPanel1()->currentIndex(), 0);
    EXPECT_EQ(u8(w.PushButton1()->text()), "閉じる");
    EXPECT_TRUE(w.PushButton1()->isDefault());
    EXPECT_EQ(u8(w.StaticText2()->text()), "Label:");

    // These counts equal the lengths of kPageLabels' four label lists.
    const int counts[] = {22, 30, 61, 27};
    for (int p = 0; p < 4; ++p) {
        ExifTabList* list = w.list(p);
        ASSERT_EQ(list->rowCount(), counts[p]);
        EXPECT_EQ(list->columnCount(), 2);
        EXPECT_FALSE(list->horizontalHeader()->isVisible());
        EXPECT_EQ(list->editTriggers(), QAbstractItemView::NoEditTriggers);
        EXPECT_EQ(list->selectionMode(), QAbstractItemView::ExtendedSelection);
        for (int r = 0; r < list->rowCount(); ++r) {
            const ExifTabs::Row& row = pages_[size_t(p)].rows[r];
            EXPECT_EQ(list->item(r, 0)->text(), row.label);
            EXPECT_TRUE(list->item(r, 0)->textAlignment() & Qt::AlignRight);
            EXPECT_FALSE(list->item(r, 0)->font().bold());
            EXPECT_EQ(list->item(r, 1)->text(), row.value);
            // Only the value column follows row.bold. Labels are never bold.
            EXPECT_EQ(list->item(r, 1)->font().bold(), row.bold) << p << ":" << r;
            EXPECT_FALSE(list->item(r, 1)->flags() & Qt::ItemIsEditable);
        }
    }
    EXPECT_EQ(u8(w.ListBox1()->item(1, 1)->text()), "Zizuvarore Optics");
    EXPECT_TRUE(w.ListBox1()->item(1, 1)->font().bold());
    // Row 8 is レンズ最小Ｆ値. The typical spec stores no maximum aperture, so its value is empty and not
    // bold.
    EXPECT_FALSE(w.ListBox1()->item(8, 1)->font().bold());   // no lens aperture stored
}

// Every row label of the four pages, verbatim and in order.
const struct {
    const char* caption;
    std::vector<std::string> labels;
} kPageLabels[] = {
    {"Exif 概要",
     {"タイトル ", "メーカー ", "モデル ", "ソフトウェア ", "撮影日時 ", "x 解像度 ", "y 解像度 ", "Fナンバー ",
      "レンズ最小Ｆ値 ", "露出時間 ", "露出補正値 ", "露出プログラム ", "フラッシュ ", "画像サイズ ", "画質モード ",
      "レンズ焦点距離 ", "測光方式 ", "光源 ", "ISO感度 ", "緯度 ", "経度 ", "高度 "}},
    {"TIFF 詳細",
     {"ImageWidth ", "ImageLength ", "BitsPerSample ", "Compression ", "PhotometricInterpretation ",
      "Orientation ", "SamplesPerPixel ", "PlanarConfiguration ", "YCbCrSubSampling ", "YCbCrPositioning ",
      "XResolution ", "YResolution ", "ResolutionUnit ", "StripOffsets ", "RowsPerStrip ", "StripByteCounts ",
      "JPEGInterchangeFormat ", "JPEGInterchangeFormatLength ", "TransferFunction ", "WhitePoint ",
      "PrimaryChromaticities ", "YCbCrCoefficients ", "ReferenceBlackWhite ", "DateTime ", "ImageDescription ",
      "Make ", "Model ", "Software ", "Artist ", "Copyright "}},
    {"Exif IFD 詳細",
     {"ExifVersion ", "FlashPixVersion ", "ColorSpace ", "ComponentsConfiguration ", "CompressedBitsPerPixel ",
      "PixelXDimension ", "PixelYDimension ", "MakerNote ", "UserComment ", "RelatedSoundFile ",
      "DateTimeOriginal ", "DateTimeDigitized ", "SubSecTime ", "SubSecTimeOriginal ", "SubSecTimeDigitized ",
      "InteroperabiliyIFDPointer ", "ExposureTime ", "FNumber ", "ExposureProgram ", "SpectralSensitivity ",
      "ISOSpeedRatingsM ", "OECF ", "ShutterSpeedValue ", "ApertureValue ", "BrightnessValue ",
      "ExposureBiasValue ", "MaxApertureValue ", "SubjectDistance ", "MeteringMode ", "LightSource ", "Flash ",
      "FocalLength ", "SubjectAreaX ", "SubjectAreaY ", "SubjectAreaW ", "SubjectAreaH ", "SubjectAreaD ",
      "FlashEnergy ", "SpatialFrequencyResponse ", "FocalPlaneXResolution ", "FocalPlaneYResolution ",
      "FocalPlaneResolutionUnit ", "SubjectLocationX ", "SubjectLocationY ", "ExposureIndex ", "SensingMethod ",
      "FileSource ", "SceneType ", "CFAPattern ", "CustomRendered ", "ExposureMode ", "WhiteBalance ",
      "DigitalZoomRatio ", "FocalLengthIn35mmFilm ", "SceneCaptureType ", "GainControl ", "Contrast ",
      "Saturation ", "Sharpness ", "DeviceSettingDescription ", "SubjectDistanceRange "}},
    {"GPS IFD 詳細",
     {"VersionID ", "LatitudeRef ", "Latitude ", "LongitudeRef ", "Longitude ", "AltitudeRef ", "Altitude ",
      "TimeStamp ", "Satellites ", "Status ", "MeasureMode ", "DOP ", "SpeedRef ", "Speed ", "TrackRef ", "Track ",
      "ImgDirectionRef ", "ImgDirection ", "MapDatum ", "DestLatitudeRef ", "DestLatitude ", "DestLongitudeRef ",
      "DestLongitude ", "DestBearingRef ", "DestBearing ", "DestDistanceRef ", "DestDistance "}},
};

TEST_F(ExifInfoGPSTest, EveryLabelOfTheFourPagesInOrder)
{
    ExifInfoGPS w;
    w.setPages(pages_);
    ASSERT_EQ(w.TabPanel1()->count(), int(std::size(kPageLabels)));
    for (int p = 0; p < w.TabPanel1()->count(); ++p) {
        EXPECT_EQ(u8(w.TabPanel1()->tabText(p)), kPageLabels[p].caption);
        std::vector<std::string> shown;
        for (int r = 0; r < w.list(p)->rowCount(); ++r)
            shown.push_back(u8(w.list(p)->item(r, 0)->text()));
        EXPECT_EQ(shown, kPageLabels[p].labels) << kPageLabels[p].caption;
    }
}

// Fixed in size, and every text fits at the default font.
TEST_F(ExifInfoGPSTest, FixedSizeWithNothingClipped)
{
    ExifInfoGPS w;
    w.setPages(pages_);
    w.setFileName(QStringLiteral("IMG_0001.JPG"));
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    EXPECT_GE(w.width(), 550);
    EXPECT_GE(w.height(), 470);

    // The note wraps: all its lines fit in the label's height.
    EXPECT_GE(w.StaticText1()->height(), w.StaticText1()->heightForWidth(w.StaticText1()->width()));
    // The file name stays on one line and is shown whole, a long one once
    // shortened in its middle.
    QLabel* name = w.StaticText2();
    // The short name must fit as it is. The 200-character name must fit once shortened.
    for (const QString& file : {QStringLiteral("IMG_0001.JPG"), QString(200, u'W') + QStringLiteral(".jpg")}) {
        w.setFileName(file);
        EXPECT_GE(name->width(), name->fontMetrics().horizontalAdvance(name->text())) << u8(name->text());
        EXPECT_GE(name->height(), name->sizeHint().height());
    }
    EXPECT_GE(w.PushButton1()->width(), w.PushButton1()->sizeHint().width());
    // The note uses 10 pixels while the application font is 12.
    EXPECT_EQ(w.StaticText1()->font().pixelSize(), 10);
    for (int p = 0; p < 4; ++p) {
        w.TabPanel1()->setCurrentIndex(p);
        ExifTabList* list = w.list(p);
        EXPECT_GE(list->width(), 510);
        EXPECT_GE(list->height(), 335);
        int widest = 0;
        for (int r = 0; r < list->rowCount(); ++r)
            widest = std::max(widest, list->fontMetrics().horizontalAdvance(list->item(r, 0)->text()));
        // Column 0 must be as wide as the longest label on that page, so no label is cut.
        EXPECT_GE(list->columnWidth(0), widest) << "page " << p;
        EXPECT_GE(list->rowHeight(0), list->fontMetrics().height());
    }
    w.close();
}

TEST_F(ExifInfoGPSTest, FileNameIsPlainTextWithoutControlCharacters)
{
    ExifInfoGPS w;
    // Markup plus a bell and a newline. Shown as plain text, the markup stays literal and the two
    // control characters come out as one space.
    w.setFileName(QString::fromUtf16(u"<b>bold</b>\u0007\nname.JPG"));
    EXPECT_EQ(w.StaticText2()->textFormat(), Qt::PlainText);
    EXPECT_EQ(u8(w.StaticText2()->text()), "<b>bold</b> name.JPG");
    // A name that fits gets no tooltip. The long name below is shortened and gets one.
    EXPECT_TRUE(w.StaticText2()->toolTip().isEmpty());

    const QString longName = QString(200, u'x') + QStringLiteral(".jpg");
    w.setFileName(longName);
    EXPECT_LE(w.StaticText2()->fontMetrics().horizontalAdvance(w.StaticText2()->text()), 510);
    // The shortening keeps the end, so the extension stays visible.
    EXPECT_TRUE(w.StaticText2()->text().endsWith(QStringLiteral(".jpg")));
    EXPECT_FALSE(w.StaticText2()->toolTip().isEmpty());
}

// Selects the whole row through its first cell.
void selectRow(ExifTabList* list, int row)
{
    list->selectionModel()->select(list->model()->index(row, 0),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

TEST_F(ExifInfoGPSTest, CopyTakesSelectedRowsOfEveryListInPageOrder)
{
    ExifInfoGPS w;
    w.setPages(pages_);
    // Nothing selected: the clipboard keeps what it had.
    w.copyAction()->trigger();
    EXPECT_EQ(u8(QApplication::clipboard()->text()), "before");

    // Rows are selected out of page order. The copy still lists pages in order and rows within a
    // page in row order.
    selectRow(w.ListBox3(), 6);    // PixelYDimension
    selectRow(w.ListBox1(), 2);    // モデル
    // A selected row with an empty value still copies, as "label :".
    selectRow(w.ListBox1(), 8);    // no value
    selectRow(w.ListBox4(), 1);    // LatitudeRef
    w.copyAction()->trigger();
    EXPECT_EQ(u8(QApplication::clipboard()->text()),
              "モデル :ZX-100\nレンズ最小Ｆ値 :\nPixelYDimension :3000\nLatitudeRef :N\n");
    // A second copy writes the same again.
    QApplication::clipboard()->setText(QStringLiteral("between"));
    // The clipboard was overwritten just before, so equal text shows the copy rereads the
    // selection.
    w.CopyString();
    EXPECT_EQ(u8(QApplication::clipboard()->text()),
              "モデル :ZX-100\nレンズ最小Ｆ値 :\nPixelYDimension :3000\nLatitudeRef :N\n");
}

// Ctrl+A and Ctrl+C in a list act on all four lists, not on one cell.
TEST_F(ExifInfoGPSTest, KeysSelectAllAndCopyEveryRow)
{
    ExifInfoGPS w;
    w.setPages(pages_);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.ListBox1()->setFocus();
    // Ctrl+A in the first list selects every row of all four lists, not only the focused one.
    QTest::keyClick(w.ListBox1(), Qt::Key_A, Qt::ControlModifier);
    for (int p = 0; p < 4; ++p)
        EXPECT_EQ(w.list(p)->selectionModel()->selectedRows().size(), w.list(p)->rowCount()) << p;
    QTest::keyClick(w.ListBox1(), Qt::Key_C, Qt::ControlModifier);

    QString expected;
    for (const ExifTabs::Page& page : pages_)
        for (const ExifTabs::Row& row : page.rows)
            expected += row.label + u':' + row.value + u'\n';
    EXPECT_EQ(QApplication::clipboard()->text(), expected);
    // 140 lines, one per row of the four pages.
    EXPECT_EQ(QApplication::clipboard()->text().count(u'\n'), 22 + 30 + 61 + 27);
    w.close();
}

TEST_F(ExifInfoGPSTest, ContextMenuOffersCopyAndSelectAll)
{
    // No setPages here, so all four lists are empty.
    ExifInfoGPS w;
    for (int p = 0; p < 4; ++p) {
        ExifTabList* list = w.list(p);
        EXPECT_EQ(list->contextMenuPolicy(), Qt::ActionsContextMenu);
        ASSERT_EQ(list->actions().size(), 2);
        EXPECT_EQ(u8(list->actions()[0]->text()), "コピー");
        EXPECT_EQ(u8(list->actions()[1]->text()), "すべてを選択");
    }
    // Empty lists: both commands stay available and do nothing.
    w.selectAllAction()->trigger();
    w.copyAction()->trigger();
    EXPECT_EQ(u8(QApplication::clipboard()->text()), "before");
}

TEST_F(ExifInfoGPSTest, CloseButtonAndEscapeEndTheWindow)
{
    // A fresh window per pass, so the second pass does not start from an already closed window.
    for (const bool escape : {false, true}) {
        ExifInfoGPS w;
        w.setPages(pages_);
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        if (escape)
            QTest::keyClick(&w, Qt::Key_Escape);
        else
            QTest::mouseClick(w.PushButton1(), Qt::LeftButton);
        EXPECT_FALSE(w.isVisible()) << (escape ? "escape" : "button");
    }
}

} // namespace
