/*
 * Holds the fixed table of print areas, each a name with a size in millimetres, and the lookups on
 * it. psgInit copies the names into psgAreaName; areaIndex and psgGetAreaPixel find an entry by
 * its name regardless of case; areaForPopupRow maps a pop-up row to an area number. Entry 0 has no
 * size and is never matched by name.
 */
#include "print/printarea.h"

namespace PrintSettingGlobal {

std::array<QString, kAreaCount> psgAreaName;

namespace {

struct AreaSize {
    const char* name;
    int width;
    int height;
};

// Whole millimetres, width before height; the landscape half mirrors the
// portrait half, written out rather than derived.
constexpr std::array<AreaSize, kLastArea + 1> kAreas{{
    {"不明", 0, 0},
    {"縦 - A4", 210, 297},
    {"縦 - A5", 148, 210},
    {"縦 - A6", 105, 148},
    {"縦 - B5", 182, 257},
    {"縦 - 葉書", 100, 148},
    {"縦 - 六切", 203, 254},
    {"縦 - 2L", 127, 178},
    {"縦 - L", 89, 127},
    {"横 - A4", 297, 210},
    {"横 - A5", 210, 148},
    {"横 - A6", 148, 105},
    {"横 - B5", 257, 182},
    {"横 - 葉書", 148, 100},
    {"横 - 六切", 254, 203},
    {"横 - 2L", 178, 127},
    {"横 - L", 127, 89},
}};

} // namespace

void psgInit()
{
    psgInitAreaName();
}

void psgInitAreaName()
{
    // Only entries 0..16 are written; 17..20 keep whatever they held.
    for (int i = 0; i <= kLastArea; ++i)
        psgAreaName[static_cast<size_t>(i)] = QString::fromUtf8(kAreas[static_cast<size_t>(i)].name);
}

int areaIndex(const QString& name)
{
    // The table itself is the reference, so lookups work before psgInit.
    for (int i = kFirstArea; i <= kLastArea; ++i) {
        if (name.compare(QString::fromUtf8(kAreas[static_cast<size_t>(i)].name), Qt::CaseInsensitive) == 0)
            return i;
    }
    return 0;
}

void psgGetAreaPixel(const QString& name, int& width, int& height)
{
    const int i = areaIndex(name);
    // On no match the caller's own values stay, so the caller must set them beforehand (areaPoints
    // starts from 0 x 0).
    if (i == 0)
        return;
    width = kAreas[static_cast<size_t>(i)].width;
    height = kAreas[static_cast<size_t>(i)].height;
}

int psgSizeComp(qint64 paper, qint64 area, qint64 tolerance)
{
    // Example: with paper 595 and tolerance 1, areas 594 to 596 give 0, 593 gives -1 and 597 gives
    // +1.
    if (area < paper - tolerance)
        return -1;
    if (area > paper + tolerance)
        return 1;
    return 0;
}

int areaForPopupRow(qint64 row)
{
    if (row < 0 || row >= kPopupRows || row == kPopupSeparatorRow)
        return 0;
    // Rows 0..7 give areas 1..8; rows 9..16 are already the area numbers 9..16.
    return row < kPopupSeparatorRow ? int(row) + 1 : int(row);
}

} // namespace PrintSettingGlobal
