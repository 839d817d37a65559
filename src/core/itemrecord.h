#pragma once
// One record per picture of the open folder, in the order the folder scan
// added them (ascending file name). The grid, the print list, the clipboard
// copy, the export and the Exif window all read these.

#include <QByteArray>
#include <QImage>
#include <QString>

#include <vector>

struct ItemRecord {
    bool selected = false;
    QString fname;          // file name with extension
    QString path;           // native path: the picture's identity
    QImage pict;            // a thumbnail held decoded (see jpeg)
    int w = 0;              // size of the picture shown: orientation and turns applied
    int h = 0;
    int x = 0;              // cell origin in content pixels, set by the layout
    int y = 0;
    bool ifd1 = false;      // the thumbnail came from the Exif reader (placeholder included)
    int rot = 0;            // user's net quarter turns to the right, 0..3
    int rotate = 0;         // turn applied after the thumbnail's Orientation tag
    int aspect = 0;         // 1 for a decoded picture that is not wider than tall
    bool compact = false;   // the label had to be shortened once
    // The thumbnail, held as small as it comes: a JPEG thumbnail as the file
    // holds it (jpeg), decoded only when it is shown; anything else (an RGB
    // strip, the placeholder, a decoded fallback) as a picture already turned
    // by its orientation (pict). Readers ask ItemPicture or the model's
    // picture(), never these two fields.
    QByteArray jpeg{};

    bool hasPicture() const { return !jpeg.isEmpty() || !pict.isNull(); }
};

using ItemList = std::vector<ItemRecord>;

// Selection summary: 0 nothing, 1 one item, 2 several (or select all).
struct SelectionState {
    int cidx = 0;           // current item; meaningful while flg > 0
    int flg = 0;
};
