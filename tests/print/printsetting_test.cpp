/*
 * Checks PrintSetting's print list and its link to the application preferences. AddPrintItem
 * copies grid items into pPitem by a mode and skips paths already listed. The removal calls emit
 * commandStatesChanged and clear pPflg once the list is empty. InitApp and writes to pPref map the
 * print preferences onto the gPref entries from 60 to 75.
 */
#include "print/printsetting.h"

#include "core/globals.h"
#include "support/globalsguard.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// A grid item; aspect and rot are carried alongside the turn.
ItemRecord item(bool selected, const QString& fname, const QString& path, int rotate = 0,
                int aspect = 0, int rot = 0)
{
    ItemRecord r;
    r.selected = selected;
    r.fname = fname;
    r.path = path;
    r.rotate = rotate;
    r.aspect = aspect;
    r.rot = rot;
    return r;
}

ItemList grid()
{
    return {item(false, "a.jpg", "/p/a.jpg", 1, 0, 3), item(true, "b.jpg", "/p/b.jpg", 0, 1, 0),
            item(true, "c.jpg", "/p/c.jpg", 2, 0, 0)};
}

TEST(PrintList, AddByStateKeepsOrderAndSkipsListedPaths)
{
    PrintSetting ps;
    const auto items = grid();
    // Mode 0 adds nothing.
    ps.AddPrintItem(items, 0, 0);
    EXPECT_TRUE(ps.pPitem.empty());

    ps.AddPrintItem(items, 0, 1);   // the current item, selected or not
    ASSERT_EQ(ps.pPitem.size(), 1u);
    const PrintItem& e = ps.pPitem[0];
    EXPECT_FALSE(e.selected);
    EXPECT_EQ(e.fname, "a.jpg");
    // New entries start at 縦 - A4.
    EXPECT_EQ(e.areaName, QStringLiteral("縦 - A4"));
    EXPECT_EQ(e.rotate, 0);   // a quarter right from loading, three more in the grid
    EXPECT_EQ(e.aspect, 0);

    ps.pPitem[0].areaName = QStringLiteral("横 - L");
    // Mode 2 appends the selected items b and c in grid order.
    ps.AddPrintItem(items, 0, 2);
    ASSERT_EQ(ps.pPitem.size(), 3u);
    EXPECT_EQ(ps.pPitem[1].path, "/p/b.jpg");
    EXPECT_EQ(ps.pPitem[2].path, "/p/c.jpg");
    // Adding a path that is already listed keeps the existing entry, including its changed area.
    ps.AddPrintItem(items, 0, 1);
    EXPECT_EQ(ps.pPitem.size(), 3u);
    EXPECT_EQ(ps.pPitem[0].areaName, QStringLiteral("横 - L"));
}

TEST(PrintList, PathsCompareExactly)
{
    PrintSetting ps;
    // Paths that differ only in letter case are separate entries, and GetPrintItem returns an
    // index or -1.
    const ItemList items{item(true, "a.jpg", "/p/a.jpg"), item(true, "A.JPG", "/p/A.JPG")};
    ps.AddPrintItem(items, 0, 2);
    EXPECT_EQ(ps.pPitem.size(), 2u);
    EXPECT_EQ(ps.GetPrintItem("/p/A.JPG"), 1);
    EXPECT_EQ(ps.GetPrintItem("/P/a.jpg"), -1);
    EXPECT_EQ(ps.listedPaths(), (QSet<QString>{"/p/a.jpg", "/p/A.JPG"}));
}

TEST(PrintList, RemovingTheLastEntryClearsTheConfirmation)
{
    PrintSetting ps;
    QSignalSpy refresh(&ps, &PrintSetting::commandStatesChanged);
    const auto items = grid();
    ps.AddPrintItem(items, 0, 2);
    ps.pPflg = true;

    // Removing the current item b leaves c, so pPflg stays set.
    ps.RemovePrintItem(items, 1, 1);
    EXPECT_EQ(ps.pPitem.size(), 1u);
    EXPECT_TRUE(ps.pPflg);
    EXPECT_EQ(refresh.count(), 1);   // the command states follow every removal

    ps.RemovePrintItem(items, 0, 2);
    EXPECT_TRUE(ps.pPitem.empty());
    EXPECT_FALSE(ps.pPflg);

    refresh.clear();
    // Mode 0 removes nothing and emits no signal.
    ps.RemovePrintItem(items, 0, 0);
    EXPECT_EQ(refresh.count(), 0);
    ps.pPflg = true;
    ps.RemovePrintItemSingle("/not/listed");   // on an empty list it still clears
    EXPECT_FALSE(ps.pPflg);
    EXPECT_EQ(refresh.count(), 1);
    EXPECT_EQ(ps.GetPrintItem("/p/a.jpg"), -1);
}

TEST(PrintPreferences, ReadAndWriteExactlyTheElevenEntriesOfThePreferences)
{
    const auto saved = gPref;
    // Each of the gPref entries 60 to 75 holds 1000 plus its index, so each read shows where it
    // came from.
    for (int i = 60; i <= 75; ++i)
        gPref[static_cast<size_t>(i)] = 1000 + i;
    PrintSetting ps;
    ps.InitApp();
    // pPref 3, 13, 32 and 33 read gPref 63, 73, 74 and 75; indexes 4 and 14 read 0.
    EXPECT_EQ(ps.pPref[3], 1063);
    EXPECT_EQ(ps.pPref[13], 1073);
    EXPECT_EQ(ps.pPref[32], 1074);
    EXPECT_EQ(ps.pPref[33], 1075);
    EXPECT_EQ(ps.pPref[4], 0);
    EXPECT_EQ(ps.pPref[14], 0);
    EXPECT_TRUE(ps.pPrintSetup.contains("SetupString"));

    // Writes to pPref reach gPref at once, before CloseApp: each mapped entry gains one, while 64
    // and 70 have no print entry behind them and stay as they were.
    for (int k = 0; k < PrintPrefs::kSize; ++k)
        ps.pPref[k] += 1;
    EXPECT_EQ(gPref[63], 1064);
    EXPECT_EQ(gPref[69], 1070);
    EXPECT_EQ(gPref[71], 1072);
    EXPECT_EQ(gPref[75], 1076);
    EXPECT_EQ(gPref[64], 1064) << "no print preference behind it";
    EXPECT_EQ(gPref[70], 1070);
    EXPECT_EQ(gPref[74], 1075);
    EXPECT_EQ(ps.pPref[4], 1) << "kept, but not a preference";
    EXPECT_EQ(Preferences::instance().printValue(12), 1073);
    ps.CloseApp();
    // gPref[75] still holds 1076 after CloseApp.
    EXPECT_EQ(gPref[75], 1076);
    gPref = saved;
}

} // namespace

namespace {

// Every new entry starts at "縦 - A4", whatever the default-area preference
// holds: its default 1 ("縦 - A5"), any row the dialog stores, or no row.
TEST(PrintList, NewEntriesStartAtA4WhateverTheDefaultArea)
{
    GlobalsGuard guard;
    // The rows cover the stored default, the separator row 8, both ends of each half and values
    // out of range.
    for (const qint64 row : {1, 0, 7, 8, 9, 16, 17, -1, 1000}) {
        PrintSetting ps;
        ps.pPref[11] = row;
        ps.AddPrintItem(grid(), 0, 1);   // one picture
        ps.AddPrintItem(grid(), 0, 2);   // the selection
        // a comes from mode 1, and b and c come from mode 2.
        ASSERT_EQ(ps.pPitem.size(), 3u);
        for (const PrintItem& e : ps.pPitem)
            EXPECT_EQ(e.areaName, QStringLiteral("縦 - A4")) << "row " << row << " " << e.fname.toStdString();
        EXPECT_EQ(ps.pPref[11], row) << "kept as stored";
    }
}

} // namespace
