/*
 * Tests commandStates, which turns a CommandInputs record (item count, selection size, print-list
 * state, print setting, print confirmation, a running job) into the enabled flag of each command.
 * withSelection builds inputs with a print setting present and five items by default, and each
 * test changes only the fields it is about.
 */
#include "mainwindow/menuenabling.h"

#include <gtest/gtest.h>

namespace {

// printStat -1 enables neither adding nor removing, 0 adding only, 1 removing only, 2 both.
CommandInputs withSelection(int selection, int printStat, int items = 5)
{
    CommandInputs in;
    in.itemCount = items;
    in.selection = selection;
    in.printStat = printStat;
    in.hasPrintSetting = true;
    return in;
}

TEST(CommandStates, SelectionDecidesRotateAndExifInfo)
{
    struct Case {
        int selection;
        bool rotate;
        bool exif;
    };
    // Rotating needs any selection, EXIF info exactly one selected item; page setup, preferences
    // and reload are on in every case.
    const Case cases[] = {{0, false, false}, {1, true, true}, {2, true, false}};
    for (const Case& c : cases) {
        const CommandStates s = commandStates(withSelection(c.selection, c.selection ? 0 : -1));
        EXPECT_EQ(s.rotate, c.rotate) << "selection " << c.selection;
        EXPECT_EQ(s.exifInfo, c.exif) << "selection " << c.selection;
        EXPECT_TRUE(s.pageSetup);
        EXPECT_TRUE(s.preferences);
        EXPECT_TRUE(s.reload);
    }
}

TEST(CommandStates, PrintListStateDecidesAddAndRemove)
{
    struct Case {
        int printStat;
        bool add;
        bool remove;
    };
    const Case cases[] = {{-1, false, false}, {0, true, false}, {1, false, true}, {2, true, true}};
    for (const Case& c : cases) {
        const CommandStates s = commandStates(withSelection(2, c.printStat));
        EXPECT_EQ(s.addToPrintList, c.add) << "stat " << c.printStat;
        EXPECT_EQ(s.removeFromPrintList, c.remove) << "stat " << c.printStat;
    }
}

TEST(CommandStates, PrintCommandsFollowTheListAndTheConfirmation)
{
    CommandInputs in = withSelection(0, -1);
    in.hasPrintSetting = false;
    in.printListCount = 3;
    in.printConfirmed = true;
    // Print setup needs a print setting and a non-empty list; printing needs the setting and the
    // confirmation but not a non-empty list.
    CommandStates s = commandStates(in);
    EXPECT_FALSE(s.printSetup) << "no print object yet";
    EXPECT_FALSE(s.print);

    in.hasPrintSetting = true;
    in.printListCount = 0;
    in.printConfirmed = true;
    s = commandStates(in);
    EXPECT_FALSE(s.printSetup) << "an empty list has nothing to set up";
    EXPECT_TRUE(s.print) << "printing follows the confirmation alone";

    in.printListCount = 1;
    in.printConfirmed = false;
    s = commandStates(in);
    EXPECT_TRUE(s.printSetup);
    EXPECT_FALSE(s.print);
}

TEST(CommandStates, SelectAllNeedsItems)
{
    EXPECT_FALSE(commandStates(withSelection(0, -1, 0)).selectAll);
    EXPECT_TRUE(commandStates(withSelection(0, -1, 1)).selectAll);
}

TEST(CommandStates, CopyNeedsOneExifThumbnail)
{
    // Copy needs exactly one selected item whose current picture came from EXIF; the same item
    // with two selected is refused.
    CommandInputs in = withSelection(1, 0);
    EXPECT_FALSE(commandStates(in).copy) << "a decoded picture is not copied";
    in.currentFromExif = true;
    EXPECT_TRUE(commandStates(in).copy);
    in.selection = 2;
    EXPECT_FALSE(commandStates(in).copy);
}

TEST(CommandStates, ARunningJobLocksTheItemList)
{
    CommandInputs in = withSelection(1, 2);
    in.currentFromExif = true;
    in.printListCount = 1;
    in.printConfirmed = true;
    in.jobRunning = true;
    // Every command working on the item list goes off during a job, while the print-list and
    // page-setup commands keep their states.
    const CommandStates s = commandStates(in);
    EXPECT_FALSE(s.rotate);
    EXPECT_FALSE(s.exifInfo);
    EXPECT_FALSE(s.copy);
    EXPECT_FALSE(s.selectAll);
    EXPECT_FALSE(s.addToPrintList);
    EXPECT_FALSE(s.removeFromPrintList);
    EXPECT_TRUE(s.printSetup) << "the print list is not the item list";
    EXPECT_TRUE(s.print);
    EXPECT_TRUE(s.pageSetup);
}

} // namespace
