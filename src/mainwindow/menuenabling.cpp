/*
 * Maps one snapshot of selection, print-list and job state to the enabled flag of every browser
 * command.
 */
#include "mainwindow/menuenabling.h"

CommandStates commandStates(const CommandInputs& in)
{
    CommandStates s;
    // While the worker fills the item list nothing may read or change it.
    const bool idle = !in.jobRunning;
    const bool one = in.selection == 1;
    const bool any = in.selection == 1 || in.selection == 2;

    s.rotate = idle && any;
    s.exifInfo = idle && one;
    s.copy = idle && one && in.currentFromExif;
    s.selectAll = idle && in.itemCount > 0;

    // Without a print object, printSetup and print stay false.
    if (in.hasPrintSetting) {
        s.printSetup = in.printListCount > 0;
        s.print = in.printConfirmed;
    }
    // A printStat of -1 (nothing selected) disables both print-list commands.
    s.addToPrintList = idle && (in.printStat == 0 || in.printStat == 2);
    s.removeFromPrintList = idle && (in.printStat == 1 || in.printStat == 2);
    return s;
}
