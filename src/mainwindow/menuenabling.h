#pragma once
// Which of the browser's commands apply, worked out from the selection and
// the print list alone. Menus, toolbar and context menu share one QAction
// per command, so this one answer enables all three.

struct CommandInputs {
    int itemCount = 0;            // thumbnails in the grid
    int selection = 0;            // 0 nothing, 1 one item, 2 several
    bool currentFromExif = false; // the one selected picture came from the Exif data
    bool hasPrintSetting = false; // the window's print object exists
    int printListCount = 0;       // entries in the print list
    bool printConfirmed = false;  // the print settings sheet was confirmed
    int printStat = -1;           // -1 nothing selected, 0 none listed, 1 all, 2 some
    bool jobRunning = false;      // a folder load or an export is running
};

struct CommandStates {
    bool pageSetup = true;
    bool printSetup = false;
    bool print = false;
    bool addToPrintList = false;
    bool removeFromPrintList = false;
    bool selectAll = false;
    bool rotate = false;          // left and right alike
    bool exifInfo = false;
    bool copy = false;
    bool preferences = true;
    bool reload = true;

    bool operator==(const CommandStates&) const = default;
};

CommandStates commandStates(const CommandInputs& in);
