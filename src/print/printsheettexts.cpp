/*
 * Builds the plain texts of the print settings sheet's size labels: dash placeholders before a
 * page or picture is known, then the real figures. Paper and margin texts both go through
 * pointsWithMillimetres, so each paper figure shows its points and its millimetres side by side,
 * while the picture text shows only whole pixels.
 */
#include "print/printsheettexts.h"

#include "exif/numberformat.h"

namespace PrintSheetTexts {

QString paperPlaceholder()
{
    return QStringLiteral("幅：---\n高：---");
}

QString marginPlaceholder()
{
    return QStringLiteral("上：---\n下：---\n左：---\n右：---");
}

QString picturePlaceholder()
{
    return QStringLiteral("幅：---　高：---");
}

QString pointsWithMillimetres(int points)
{
    // A point is 1/72 inch, so 72 points give 72 × 25.4 / 72 = 25.4, shown as "25.4 mm" with one
    // decimal.
    return QString::number(points) + QStringLiteral(" pixel ( ")
        + formatNumber(points * 25.4 / 72.0, u"0.0") + QStringLiteral(" mm )");
}

QString paperSize(const PrintPlacement::PageGeometry& page)
{
    return QStringLiteral("幅：") + pointsWithMillimetres(page.pageWidth) + QStringLiteral("\n高：")
        + pointsWithMillimetres(page.pageHeight);
}

QString margins(const PrintPlacement::PageGeometry& page)
{
    const std::pair<const char16_t*, int> lines[] = {
        {u"上：", page.top}, {u"下：", page.bottom}, {u"左：", page.left}, {u"右：", page.right}};
    QString text;
    for (const auto& [side, points] : lines)
        text += QString::fromUtf16(side) + pointsWithMillimetres(points) + QLatin1Char('\n');
    return text;
}

QString pictureSize(QSize picture)
{
    return QStringLiteral("幅：") + QString::number(picture.width()) + QStringLiteral(" pixel　高：")
        + QString::number(picture.height()) + QStringLiteral(" pixel");
}

} // namespace PrintSheetTexts
