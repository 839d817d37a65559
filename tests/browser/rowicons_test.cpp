/*
 * Checks that RowIcons::render with the link flag lays the 16 by 16 link badge over the icon
 * through the badge's own alpha. Opaque badge pixels must come out as the badge and fully clear
 * ones as the red icon beneath, while the same icon without the flag stays plain red.
 */
#include "browser/rowicons.h"

#include <QPainter>
#include <gtest/gtest.h>

TEST(RowIcons, LinkBadgeCoversTheWholePictureThroughItsOwnTransparency)
{
    const QImage badge = RowIcons::linkBadge().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(badge.size(), QSize(16, 16));
    QPixmap red(16, 16);
    red.fill(Qt::red);
    const QImage drawn = RowIcons::render(QIcon(red), true).toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(drawn.size(), QSize(16, 16));
    int shown = 0, clear = 0;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const QRgb b = badge.pixel(x, y);
            // Partly transparent pixels are skipped, since their blended colour depends on both
            // layers.
            if (qAlpha(b) == 255) {
                EXPECT_EQ(drawn.pixel(x, y), b) << x << "," << y;
                ++shown;
            } else if (qAlpha(b) == 0) {
                EXPECT_EQ(drawn.pixel(x, y), qRgb(255, 0, 0)) << x << "," << y;
                ++clear;
            }
        }
    }
    // A badge, not a cover: the folder stays visible around it.
    EXPECT_GT(shown, 0);
    // More than 128 of the 256 pixels must show the red icon.
    EXPECT_GT(clear, 16 * 16 / 2);
    // Without the flag the bottom-left pixel is the icon's own red.
    EXPECT_EQ(RowIcons::render(QIcon(red), false).toImage().pixel(0, 15), qRgb(255, 0, 0));
}
