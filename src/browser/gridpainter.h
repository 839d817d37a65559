#pragma once
// Draws grid cells: the thumbnail, its one-pixel black box, the file-name
// label (shortened with "..." when it does not fit), the print badge, and
// the selection frames over everything. Only cells that reach into the view
// are drawn; what shows is the same as drawing the whole content and then
// looking at it through the view.

#include "core/itemrecord.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QSet>

#include <functional>

class QPainter;

struct GridStyle {
    QColor background;
    QColor selection;
    QFont font;                 // label font, 12 pixels
    bool showExtension = false;
    QImage badge;               // drawn 21 pixels in from the lower right corner
};

namespace GridPainter {

// The label font: the user-interface font at 12 pixels.
QFont labelFont();

// The picture shown for the item at an index: the painter asks for each
// cell it draws, so where pictures live (and how they are decoded) is the
// caller's business. Without one each record's picture is made afresh
// (ItemPicture::render), which a view that paints often should not do.
using PictureOf = std::function<QImage(int index)>;

// Paints the content rows from scrY down over a view of viewHeight pixels.
// The painter works in view coordinates. Marks shortened labels "compact".
void paint(QPainter& p, ItemList& items, const GridStyle& style, const QSet<QString>& listed,
           int scrY, int viewHeight, const PictureOf& pictureOf = {});

// One cell in content coordinates, with the given picture or the record's own.
void paintItem(QPainter& p, ItemRecord& item, const GridStyle& style, bool listed,
               const QImage& picture);
void paintItem(QPainter& p, ItemRecord& item, const GridStyle& style, bool listed);

// The two-pixel frame around a selected cell.
void paintFrame(QPainter& p, const ItemRecord& item, const QColor& colour);

// Whether anything of a cell is drawn between content rows top and bottom.
bool reaches(const ItemRecord& item, int top, int bottom);

} // namespace GridPainter
