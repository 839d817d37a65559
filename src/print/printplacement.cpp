/*
 * Turns the page-setup record into a PageGeometry and works out where a picture goes on the sheet.
 * The area name gives millimetres, which become points; the margins come off in each direction
 * where the area reaches the paper; the picture is fitted inside with its aspect kept and scaled
 * by the factor into dots. The printable area, the paper and the cut marks use the same origin,
 * the printable area's top-left corner.
 */
#include "print/printplacement.h"

#include "print/printarea.h"

#include <algorithm>
#include <cmath>

namespace PrintPlacement {

namespace {

int recordInt(const QVariantMap& record, const char* key)
{
    // A value such as 595.3 rounds to 595; a missing key reads as an invalid QVariant and gives 0.
    return qRound(record.value(QString::fromLatin1(key)).toDouble());
}

int margin(const QVariantMap& record, const char* key)
{
    return std::max(0, recordInt(record, key));
}

} // namespace

PageGeometry pageGeometry(const QVariantMap& record)
{
    PageGeometry g;
    // The page size is clamped to 0 as well, not only the margins.
    g.pageWidth = std::max(0, recordInt(record, "PageWidth"));
    g.pageHeight = std::max(0, recordInt(record, "PageHeight"));
    g.left = margin(record, "LeftMargine");
    g.top = margin(record, "TopMargine");
    g.right = margin(record, "RightMargine");
    g.bottom = margin(record, "BottomMargine");
    return g;
}

int mmToPoints(int mm)
{
    // Divide first, then multiply, so the table's values round as written.
    return static_cast<int>(std::lround(mm / 25.4 * 72.0));
}

QSize areaPoints(const QString& areaName)
{
    int w = 0;
    int h = 0;
    PrintSettingGlobal::psgGetAreaPixel(areaName, w, h);
    return {mmToPoints(w), mmToPoints(h)};
}

bool takesMargins(int paperPoints, int areaPoints)
{
    // A tolerance of 1 point: on A4 paper of 595 points, an A4 area of 595 takes the margins,
    // while an A5 width of 420 does not.
    return PrintSettingGlobal::psgSizeComp(paperPoints, areaPoints, 1) >= 0;
}

QSize printBox(const PageGeometry& page, QSize area)
{
    int w = area.width();
    int h = area.height();
    if (takesMargins(page.pageWidth, w))
        w -= page.left + page.right;
    if (takesMargins(page.pageHeight, h))
        h -= page.top + page.bottom;
    // Margins larger than the area give 0, not a negative size.
    return {std::max(0, w), std::max(0, h)};
}

QSize fitToBox(QSize box, QSize picture)
{
    const int pw = picture.width();
    const int ph = picture.height();
    if (pw <= 0 || ph <= 0 || box.width() <= 0 || box.height() <= 0)
        return {0, 0};
    const double rw = static_cast<double>(box.width()) / pw;
    const double rh = static_cast<double>(box.height()) / ph;
    // Example: a box of 567 x 814 and a picture of 4000 x 3000 give rw = 0.14175 and rh = 0.2713,
    // so the width limits and the result is 567 x 425.
    if (rh > rw)
        return {box.width(), static_cast<int>(ph * rw)};
    return {static_cast<int>(pw * rh), box.height()};
}

int resolutionFactor(qint64 preference)
{
    return preference == 1 ? 1 : 5;
}

QRect placedRect(const PageGeometry& page, const QString& areaName, QSize picture, int factor)
{
    const QSize fitted = fitToBox(printBox(page, areaPoints(areaName)), picture);
    return {0, 0, fitted.width() * factor, fitted.height() * factor};
}

QRect printableRectDots(const PageGeometry& page, int factor)
{
    return {0, 0, std::max(0, page.printableWidth()) * factor,
            std::max(0, page.printableHeight()) * factor};
}

QRect paperRectDots(const PageGeometry& page, int factor)
{
    // The paper begins the margins' width left of and above the printable origin.
    return {-page.left * factor, -page.top * factor, page.pageWidth * factor,
            page.pageHeight * factor};
}

std::array<QLine, 2> cutMarks(const PageGeometry& page, int factor, qint64 adjustTenthMm)
{
    const int length = 5 * factor;
    // The right mark ends at the printable width and runs left from there by one mark length.
    const int rightEnd = factor * (page.pageWidth - page.left - page.right);
    const int rightStart = rightEnd - length;
    // The paper's bottom edge, measured in points from the printable top.
    const double bottomEdge = page.pageHeight - page.top;
    // The adjustment comes from the preferences file: keep the product and
    // the conversion to int defined whatever it holds.
    const double adjust = std::clamp(static_cast<double>(adjustTenthMm), -1e6, 1e6) * 72.0 / 254.0;
    // Example: factor 5, page height 842, top margin 12 and no adjustment put the marks at y = 5 x
    // 830 = 4150.
    const int y = static_cast<int>(factor * (bottomEdge + adjust));
    return {QLine(0, y, length, y), QLine(rightEnd, y, rightStart, y)};
}

} // namespace PrintPlacement
