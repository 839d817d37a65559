/*
 * Drives a real Window1 over a temporary folder of three JPEGs that carry thumbnails. The test
 * checks that toolbar items turn on and off with the grid's selection and the print list. It then
 * runs the export of all items through FolderExportUi on the loader's worker, with the progress
 * bar shown while it runs. A second run must replace nothing and report every name as taken. With
 * nothing selected, the single exports do nothing. Configuration home and prefs are redirected or
 * saved first and put back at the end.
 */
#include "core/globals.h"
#include "browser/thumblistmodel.h"
#include "browser/thumbloader.h"
#include "mainwindow/browsercontroller.h"
#include "mainwindow/cocoatoolbar.h"
#include "mainwindow/folderexportui.h"
#include "mainwindow/window1.h"
#include "support/fakecautionalert.h"
#include "support/jpegwriter.h"

#include <QDir>
#include <QImageReader>
#include <QProgressBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(Window1Export, ToolbarFollowsTheGridAndExportOfAllRunsOnTheWorker)
{
    QTemporaryDir config;
    const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    // The window's stored settings go to a temporary folder instead of the user's own.
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    QTemporaryDir src;
    QTemporaryDir dst;
    fixture::JpegSpec spec = fixture::JpegSpec::typical();
    spec.thumb = fixture::JpegSpec::Thumb::Jpeg;
    for (const char* name : {"IMG_0001.JPG", "IMG_0002.jpg", "IMG_0003.jpeg"})
        ASSERT_TRUE(fixture::writeJpeg(QDir(src.path()).filePath(name), spec));
    FakeCautionAlert alerts;
    const auto savedPref = gPref;
    const auto savedPrefS = gPrefS;
    // One type list entry makes files ending in jpe, jpeg or jpg appear in the grid.
    gPref[prefTypeListCount] = 1;
    gPref[prefTypeListOn] = 1;
    gPrefS[1] = QStringLiteral("JPEG:jpe;jpeg;jpg");
    gPref[prefNoThumb] = 1;
    {
        Window1 w;
        ThumbListModel& model = w.browser().model();
        ThumbLoader& loader = w.browser().loader();
        w.SelFolder1(src.path());
        loader.waitForFinished();
        ASSERT_EQ(model.count(), 3);

        // The toolbar follows the grid's selection.
        CocoaToolBar* bar = w.toolbar();
        // Item 602 is off with nothing selected. After SelectAll some items turn on, and adding to
        // the print list with 605 switches 605 off and 606 on.
        EXPECT_FALSE(bar->itemAction(602)->isEnabled());
        w.SelectAll();
        EXPECT_TRUE(bar->itemAction(602)->isEnabled());
        EXPECT_TRUE(bar->itemAction(603)->isEnabled());
        EXPECT_FALSE(bar->itemAction(604)->isEnabled());
        EXPECT_TRUE(bar->itemAction(605)->isEnabled());
        EXPECT_FALSE(bar->itemAction(606)->isEnabled());
        bar->itemAction(605)->trigger();   // add to the print list
        EXPECT_FALSE(bar->itemAction(605)->isEnabled());
        EXPECT_TRUE(bar->itemAction(606)->isEnabled());
        EXPECT_TRUE(bar->itemAction(607)->isEnabled());
        model.unselect();
        EXPECT_FALSE(bar->itemAction(602)->isEnabled());

        w.setExportUi(std::make_unique<FolderExportUi>(dst.path()));
        // The action returns at once, with the loader in mode 2 and the bar visible. The bar is
        // hidden again only after the worker finishes.
        EXPECT_TRUE(w._FileExportJpegAll_Action());
        EXPECT_EQ(loader.mode(), 2);
        EXPECT_FALSE(w.ProgressBar1()->isHidden());
        loader.waitForFinished();
        EXPECT_TRUE(w.ProgressBar1()->isHidden());
        // All three spellings, .JPG, .jpg and .jpeg, are written under lower-case .jpg names.
        EXPECT_EQ(QDir(dst.path()).entryList(QDir::Files),
                  (QStringList{"IMG_0001.jpg", "IMG_0002.jpg", "IMG_0003.jpg"}));
        EXPECT_EQ(QImageReader(QDir(dst.path()).filePath("IMG_0001.jpg")).size(), QSize(160, 120));

        EXPECT_TRUE(alerts.shown.isEmpty());

        // A second run finds every name taken, replaces nothing and says so.
        EXPECT_TRUE(w._FileExportJpegAll_Action());
        // The second run's report is checked only after pending events have been processed.
        loader.waitForFinished();
        QCoreApplication::processEvents();
        EXPECT_EQ(QDir(dst.path()).entryList(QDir::Files).size(), 3);
        ASSERT_EQ(alerts.shown.size(), 1);
        EXPECT_EQ(alerts.shown[0].message, "同じ名前のファイルがあるサムネイルは書き出しませんでした。");
        EXPECT_EQ(alerts.shown[0].explanation,
                  "3 個のサムネイルは、書き出し先に同じ名前のファイルがあるため書き出しませんでした。"
                  "いまあるファイルはそのまま残ります。");
        alerts.shown.clear();

        // Nothing selected: the single exports do nothing.
        EXPECT_TRUE(w._FileExportJpeg_Action());
        EXPECT_TRUE(w._FileExportExif_Action());
        EXPECT_TRUE(alerts.shown.isEmpty());
    }
    // Restored after the block, so that the window is destroyed before the prefs change back.
    gPref = savedPref;
    gPrefS = savedPrefS;
    qputenv("XDG_CONFIG_HOME", savedConfig);
}
