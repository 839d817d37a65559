#pragma once
// One record per picture of the open folder, in the order the folder scan
// added them (ascending file name). The grid, the print list, the clipboard
// copy, the export and the Exif window all read these.

#include <QImage>
#include <QString>

#include <vector>

struct ItemRecord {
    bool selected = false;
    QString fname;          // file name with extension
    QString path;           // native path: the picture's identity
    QImage pict;            // thumbnail shown in the cell
    int w = 0;              // always the size of pict
    int h = 0;
    int x = 0;              // cell origin in content pixels, set by the layout
    int y = 0;
    bool ifd1 = false;      // pict came from the Exif reader (placeholder included)
    int rot = 0;            // user's net quarter turns to the right, 0..3
    int rotate = 0;         // turn applied after the thumbnail's Orientation tag
    int aspect = 0;         // 1 for a decoded picture that is not wider than tall
    bool compact = false;   // the label had to be shortened once
};

using ItemList = std::vector<ItemRecord>;

// Selection summary: 0 nothing, 1 one item, 2 several (or select all).
struct SelectionState {
    int cidx = 0;           // current item; meaningful while flg > 0
    int flg = 0;
};
