/*
 * Tests ScrollbarBGcolor, which paints the track of each scroll bar it is applied to in its colour
 * and repaints in a new colour after setColour, leaving other bars standard. The pictures come
 * from grabbing a 15x300 bar.
 */
#include "mainwindow/scrollbarbgcolor.h"

#include <QScrollBar>
#include <QWidget>
#include <gtest/gtest.h>

namespace {
// With value 0 and a page step of 100 out of 1000, the knob sits at the top, so the lower track is
// bare.
QImage paint(QScrollBar& bar)
{
    bar.resize(15, 300);
    bar.setRange(0, 1000);
    bar.setPageStep(100);
    bar.setValue(0);
    return bar.grab().toImage();
}

// Compares the RGB bits only, so alpha does not matter.
int countColour(const QImage& img, QRgb rgb)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += (img.pixel(x, y) & 0xFFFFFF) == (rgb & 0xFFFFFF);
    return n;
}
} // namespace

TEST(ScrollbarBGcolor, TrackTakesThePaneColourAndFollowsChanges)
{
    QWidget owner;
    ScrollbarBGcolor style(0xFFFFC0, &owner);   // 255, 255, 192
    QScrollBar bar(Qt::Vertical, &owner);
    style.applyTo(&bar);

    const QImage yellow = paint(bar);
    // Most of the track below the knob shows the colour; the knob does not.
    const int below = yellow.height() * 3 / 4;
    EXPECT_EQ(yellow.pixel(2, below) & 0xFFFFFF, 0xFFFFC0u);
    EXPECT_NE(yellow.pixel(7, 30) & 0xFFFFFF, 0xFFFFC0u);
    // More than half of the 15 x 300 pixels must show the colour.
    EXPECT_GT(countColour(yellow, 0xFFFFC0), 15 * 150);

    style.setColour(0xD7DDE5);   // 215, 221, 229
    const QImage blue = paint(bar);
    EXPECT_EQ(blue.pixel(2, below) & 0xFFFFFF, 0xD7DDE5u);
    EXPECT_EQ(countColour(blue, 0xFFFFC0), 0);
}

TEST(ScrollbarBGcolor, OtherScrollBarsStayStandard)
{
    QWidget owner;
    ScrollbarBGcolor style(0xFF00FF, &owner);
    QScrollBar coloured(Qt::Vertical, &owner);
    QScrollBar plain(Qt::Vertical, &owner);
    style.applyTo(&coloured);
    EXPECT_GT(countColour(paint(coloured), 0xFF00FF), 0);
    // The bar the style was never applied to shows no magenta at all.
    EXPECT_EQ(countColour(paint(plain), 0xFF00FF), 0);
}
