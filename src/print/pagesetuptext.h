#pragma once
// The page setup as our own small versioned text ("SetupString"): the
// printer, the page size by its standard id and in points, the orientation
// and the margins in points. The print settings object treats it as opaque;
// only the printing platform reads and writes it. No output file is stored.

#include <QByteArray>
#include <QMarginsF>
#include <QSizeF>
#include <QString>

#include <optional>

struct PageSetupText {
    QString printerName;   // empty: the default printer
    QString pageSizeKey;   // QPageSize key such as "A4", or "Custom"
    QSizeF pageSizePoints;
    bool landscape = false;
    QMarginsF marginsPoints;

    QByteArray encode() const;
    // Nothing for a text of another version, a damaged one, or one whose
    // numbers cannot describe a page.
    static std::optional<PageSetupText> decode(const QByteArray& text);

    bool operator==(const PageSetupText&) const = default;
};
