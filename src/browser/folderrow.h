#pragma once
// The one row format of the folder tree: four text columns of which only the
// name is shown; the others carry what the browser needs to know of a row.

#include <QString>

namespace FolderRow {

enum Column : int {
    colName = 0,
    colPath = 1,   // native path; empty for the root row
    colKind = 2,   // kindVolume, kindFolderWithSub, kindFolder; empty for the root row
    colMark = 3,   // markPictures when the folder holds pictures, else empty
    columnCount = 4,
};

inline const QString kindVolume = QStringLiteral("2");
inline const QString kindFolderWithSub = QStringLiteral("1");
inline const QString kindFolder = QStringLiteral("0");
inline const QString markPictures = QStringLiteral("1");

inline const QString rootName = QStringLiteral("デスクトップ");

// Folder names kept out of the tree at every depth.
bool mayShow(const QString& name);

} // namespace FolderRow
