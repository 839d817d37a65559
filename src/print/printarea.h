#pragma once
// The fixed table of print areas: the named sizes one picture is printed
// into. The names are what the print list stores, the pop-ups offer and the
// engine and preview turn into sizes.

#include <QString>

#include <array>

namespace PrintSettingGlobal {

inline constexpr int kAreaCount = 21;        // psgAreaName 0..20; 17..20 stay empty
inline constexpr int kFirstArea = 1;         // entry 0 "不明" has no size
inline constexpr int kLastArea = 16;
inline constexpr int kFirstLandscape = 9;

extern std::array<QString, kAreaCount> psgAreaName;

// Fills the names; safe to call more than once.
void psgInit();
void psgInitAreaName();

// Millimetres (width, height) of the named area, compared without regard to
// letter case. An unknown name leaves width and height as they are.
void psgGetAreaPixel(const QString& name, int& width, int& height);

// -1 when area < paper - tolerance, +1 when area > paper + tolerance, else 0.
int psgSizeComp(qint64 paper, qint64 area, qint64 tolerance);

// Row of the name in the table (1..16), or 0 when no entry has it.
int areaIndex(const QString& name);

// The area pop-ups hold 17 rows: areas 1..8, a separator (row 8), areas
// 9..16. The area (1..16) a row stands for, or 0 for the separator and
// anything outside the rows.
inline constexpr int kPopupRows = 17;
inline constexpr int kPopupSeparatorRow = 8;
int areaForPopupRow(qint64 row);

} // namespace PrintSettingGlobal
