#pragma once
// One entry of the print list: a picture queued for printing.

#include <QString>

struct PrintItem {
    bool selected = false;      // confirmed in the print settings sheet
    QString fname;
    QString path;               // the picture's identity, compared exactly
    QString areaName = QStringLiteral("縦 - A4");
    int rotate = 0;             // quarter turns to the right, 0..3
    int aspect = 0;
};
