#pragma once
// The texts of the print settings sheet's size labels.

#include "print/printplacement.h"

#include <QSize>
#include <QString>

namespace PrintSheetTexts {

// Before anything is known.
QString paperPlaceholder();     // "幅：---" / "高：---"
QString marginPlaceholder();    // "上：---" ... "右：---"
QString picturePlaceholder();   // "幅：---　高：---"

// Points with their millimetres: "595 pixel ( 209.9 mm )".
QString pointsWithMillimetres(int points);
// Two lines, width and height of the paper.
QString paperSize(const PrintPlacement::PageGeometry& page);
// Four lines, top, bottom, left and right margin, each ended by a line end.
QString margins(const PrintPlacement::PageGeometry& page);
// "幅：4000 pixel　高：3000 pixel".
QString pictureSize(QSize picture);

} // namespace PrintSheetTexts
