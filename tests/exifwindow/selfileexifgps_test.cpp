// The Exif window opened from the main window's commands for the current
// thumbnail, and the GPS position query of the selected item.
#include "browser/thumbgrid.h"
#include "browser/thumblistmodel.h"
#include "browser/thumbloader.h"
#include "mainwindow/browsercontroller.h"
#include "mainwindow/cocoatoolbar.h"
#include "core/appinit.h"
#include "core/globals.h"
#include "exifwindow/exifinfogps.h"
#include "exifwindow/exiftablist.h"
#include "mainwindow/window1.h"
#include "support/fakecautionalert.h"
#include "support/jpegwriter.h"
#include "support/windowtesthome.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QToolButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <optional>

namespace {

using fixture::JpegSpec;
using fixture::Tag;

// What the window showed when it was opened.
struct Shown {
    // Everything is read inside the modal runner, while the window still exists.
    QString fileName;
    QList<int> rowCounts;
    QString model;
    QString copied;
    bool modal = false;
    // Checked against the main window, to show the Exif window is parented to it.
    QWidget* parent = nullptr;
};

// Model ZX-200 and a south-west position of 33°52'0" S, 70°30'0" W, which reads as -(33 + 52/60)
// and -(70 + 30/60).
JpegSpec southWest()
{
    JpegSpec s = JpegSpec::typical(fixture::Order::MM);
    s.ifd0[2] = Tag::ascii(272, "ZX-200");
    s.gps = {Tag::ascii(1, "S"), Tag::rationals3(2, {33, 1}, {52, 1}, {0, 1}), Tag::ascii(3, "W"),
             Tag::rationals3(4, {70, 1}, {30, 1}, {0, 1})};
    return s;
}

// Latitude only, with no longitude, so the file has no full position.
JpegSpec latitudeOnly()
{
    JpegSpec s = JpegSpec::typical();
    s.gps = {Tag::ascii(1, "N"), Tag::rationals3(2, {10, 1}, {0, 1}, {0, 1})};
    return s;
}

// The main window over a desktop folder with four pictures:
// a.jpg north-east, b.jpg south-west, c.jpg without GPS, d.jpg latitude only.
class SelFileExifGPSTest : public fixture::WindowTestHome {
protected:
    void SetUp() override
    {
        WindowTestHome::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(QDir().mkpath(shots()));
        JpegSpec noGps = JpegSpec::typical();
        noGps.gps.clear();
        ASSERT_TRUE(fixture::writeJpeg(path("a.jpg"), JpegSpec::typical()));
        ASSERT_TRUE(fixture::writeJpeg(path("b.jpg"), southWest()));
        ASSERT_TRUE(fixture::writeJpeg(path("c.jpg"), noGps));
        ASSERT_TRUE(fixture::writeJpeg(path("d.jpg"), latitudeOnly()));

        // The runner replaces the modal run with a callback that snapshots the window and returns,
        // so no event loop blocks the test. Per window it records the name label, the four row
        // counts, the value in row 2 of the first page, the text of a select-all copy, the modal
        // flag and the parent.
        ExifInfoGPS::setModalRunner([this](ExifInfoGPS& w) {
            Shown s;
            s.fileName = w.StaticText2()->text();
            for (int p = 0; p < 4; ++p)
                s.rowCounts.append(w.list(p)->rowCount());
            s.model = w.ListBox1()->item(2, 1)->text();
            w.SelectAllList();
            w.CopyString();
            s.copied = QApplication::clipboard()->text();
            s.modal = w.isModal();
            s.parent = w.parentWidget();
            shown.append(s);
        });

        // Opens the desktop folder and waits for the loader, so all four items exist before any
        // click.
        w = Window1::instance();
        w->show();
        w->SelFolder1(shots());
        w->browser().loader().waitForFinished();
        ASSERT_EQ(w->browser().model().count(), 4);
    }
    void TearDown() override
    {
        // Clears the runner before closing, so nothing recorded here reaches a later test.
        ExifInfoGPS::setModalRunner(nullptr);
        closeWindow(w);
    }

    QString path(const char* name) const { return QDir(shots()).filePath(QString::fromUtf8(name)); }
    // Clicks 5 pixels inside the item's origin, using the position the model recorded for it.
    void click(int index)
    {
        const ItemRecord& item = w->browser().model().items()[size_t(index)];
        QTest::mouseClick(w->grid(), Qt::LeftButton, {}, QPoint(item.x + 5, item.y + 5));
    }

    Window1* w = nullptr;
    QList<Shown> shown;
    FakeCautionAlert alerts;
};

TEST_F(SelFileExifGPSTest, EveryCommandOpensTheWindowForTheCurrentItem)
{
    click(1);
    ASSERT_EQ(w->browser().model().selectionState(), 1);
    QAction* exif = w->exifInfoAction();
    ASSERT_TRUE(exif->isEnabled());
    QSignalSpy fired(exif, &QAction::triggered);

    // Three ways in follow: the action itself, the grid's context menu and toolbar button 604.
    // Each must fire the same action once.
    exif->trigger();
    // The contextual menu's "Exif情報", clicked: the very same action.
    std::unique_ptr<QMenu> menu = w->grid()->contextMenu();
    ASSERT_NE(menu, nullptr);
    QAction* entry = nullptr;
    for (QAction* a : menu->actions())
        if (a->text() == QStringLiteral("Exif情報"))
            entry = a;
    ASSERT_EQ(entry, exif);
    menu->popup(w->grid()->mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu.get()));
    QTest::mouseClick(menu.get(), Qt::LeftButton, {}, menu->actionGeometry(entry).center());
    // The menu is released once its entry has been clicked.
    menu.reset();
    // The toolbar's 604, clicked.
    EXPECT_EQ(w->toolbarAction(604), exif);
    QToolButton* button = w->toolbar()->itemButton(604);
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(fired.count(), 3);
    ASSERT_EQ(shown.size(), 3);
    for (const Shown& s : shown) {
        EXPECT_EQ(s.fileName.toStdString(), "b.jpg");
        EXPECT_EQ(s.model.toStdString(), "ZX-200");
        // A new window every time: the rows are there once each.
        EXPECT_EQ(s.rowCounts, QList<int>({22, 30, 61, 27}));
        EXPECT_TRUE(s.modal);
        EXPECT_EQ(s.parent, w);
        EXPECT_EQ(s.copied.count(u'\n'), 22 + 30 + 61 + 27);
        // Copies start with the summary's first row, the title.
        EXPECT_TRUE(s.copied.startsWith(QStringLiteral("タイトル :Harbour at dusk\n")));
        // The south-west latitude is shown with a negative reference as 南緯 and 0 seconds.
        EXPECT_TRUE(s.copied.contains(QStringLiteral("緯度 :南緯33度52分0秒\n")));
    }
    EXPECT_TRUE(alerts.shown.isEmpty());

    click(2);
    w->exifInfoAction()->trigger();
    ASSERT_EQ(shown.size(), 4);
    EXPECT_EQ(shown.last().fileName.toStdString(), "c.jpg");
    // c.jpg has no GPS, so the GPS page holds just two notice rows instead of 27.
    EXPECT_EQ(shown.last().rowCounts.last(), 2);   // the no-GPS notice
}

TEST_F(SelFileExifGPSTest, NoSelectionDoesNothingAndAVanishedFileGetsTheAlert)
{
    // Nothing is selected, so neither a window nor an alert appears.
    w->SelFileExifGPS(0);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_TRUE(alerts.shown.isEmpty());

    click(0);
    ASSERT_TRUE(QFile::remove(path("a.jpg")));
    // The selected file was deleted first, so the command alerts instead of opening.
    w->exifInfoAction()->trigger();
    // An index that names no item any more gets the same alert.
    w->SelFileExifGPS(99);
    EXPECT_TRUE(shown.isEmpty());
    ASSERT_EQ(alerts.shown.size(), 2);
    for (const CautionAlert& a : alerts.shown) {
        EXPECT_EQ(a.message.toStdString(), "このファイルにはExif情報が含まれていません。");
        EXPECT_TRUE(a.explanation.isEmpty());
        // An alert with one button, parented to the main window.
        EXPECT_EQ(a.buttons, 1);
        EXPECT_EQ(a.parent, w);
    }

    // A file that is no longer a JPEG with Exif data.
    QFile f(path("b.jpg"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("not a picture");
    f.close();
    // A file that exists but holds no JPEG Exif data gets the same alert, the third.
    w->SelFileExifGPS(1);
    EXPECT_EQ(alerts.shown.size(), 3);
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(SelFileExifGPSTest, GpsPositionOfTheOneSelectedItem)
{
    // Returns false while nothing is selected, and leaves the stored position alone.
    EXPECT_FALSE(w->SetBtnStatGPS(1));   // nothing selected
    click(0);
    // With an argument of 0 it returns false even with one item selected, and the latitude stays
    // 0.
    EXPECT_FALSE(w->SetBtnStatGPS(0));
    EXPECT_EQ(w->latitude(), 0.0);

    ASSERT_TRUE(w->SetBtnStatGPS(1));
    // a.jpg's 35°39'31.2" gives 35 + 0.65 + 0.008667 = 35.658667.
    EXPECT_NEAR(w->latitude(), 35 + 39 / 60.0 + 31.2 / 3600, 1e-9);
    EXPECT_NEAR(w->longitude(), 139 + 44 / 60.0 + 28.8 / 3600, 1e-9);
    EXPECT_EQ(w->gpsName().toStdString(), "a.jpg");

    click(1);
    ASSERT_TRUE(w->SetBtnStatGPS(1));
    EXPECT_NEAR(w->latitude(), -(33 + 52 / 60.0), 1e-9);
    EXPECT_NEAR(w->longitude(), -(70 + 30 / 60.0), 1e-9);
    EXPECT_EQ(w->gpsName().toStdString(), "b.jpg");

    // Without GPS, or with a latitude alone, nothing changes at all.
    for (const int index : {2, 3}) {
        click(index);
        EXPECT_FALSE(w->SetBtnStatGPS(1));
        EXPECT_NEAR(w->latitude(), -(33 + 52 / 60.0), 1e-9);
        EXPECT_EQ(w->gpsName().toStdString(), "b.jpg");
    }

    // Several selected: no position.
    const ItemRecord& first = w->browser().model().items()[0];
    // A shift-click extends the selection to items 0 and 1, which makes selectionState 2.
    QTest::mouseClick(w->grid(), Qt::LeftButton, Qt::ShiftModifier, QPoint(first.x + 5, first.y + 5));
    ASSERT_EQ(w->browser().model().selectionState(), 2);
    EXPECT_FALSE(w->SetBtnStatGPS(1));

    // A vanished file reads as no position.
    click(0);
    ASSERT_TRUE(QFile::remove(path("a.jpg")));
    // The position read fails, and the name from the last successful read, b.jpg, stays.
    EXPECT_FALSE(w->SetBtnStatGPS(1));
    EXPECT_EQ(w->gpsName().toStdString(), "b.jpg");
}

} // namespace
