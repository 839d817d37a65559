/*
 * Checks GridLabel's pure helpers: labelText cuts a name at its last dot unless extensions are
 * shown, visibleText drops control characters, and place works out where a label is drawn under a
 * cell.
 */
#include "browser/gridlabel.h"

#include <gtest/gtest.h>

namespace {

TEST(GridLabelText, ExtensionShownOrCutAtTheLastDot)
{
    // The cut falls at the last dot wherever it is, so .profile leaves an empty label and photo.
    // leaves photo.
    struct Case {
        const char* name;
        bool showExt;
        const char* label;
    } const cases[] = {
        {"IMG_0001.JPG", false, "IMG_0001"},
        {"a.b.c", false, "a.b"},
        {"noext", false, "noext"},
        {".profile", false, ""},
        {"photo.", false, "photo"},
        {"a.b.c", true, "a.b.c"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GridLabel::labelText(QString::fromUtf8(c.name), c.showExt), QString::fromUtf8(c.label))
            << c.name;
}

TEST(GridLabelText, ControlCharactersAreNotShown)
{
    // Newline, \x01 and tab go, while the full-width letter stays.
    EXPECT_EQ(GridLabel::visibleText(QStringLiteral("a\nb\x01" "c\tｄ")), QStringLiteral("abcｄ"));
}

TEST(GridLabelPlace, WholeLabelCentredBelowTheCell)
{
    // w - 9 still fits, centred on the cell; the baseline sits 14 below it.
    const GridLabel::Placement p = GridLabel::place(151, 5, 5, 160, 120);
    EXPECT_FALSE(p.compact);
    EXPECT_DOUBLE_EQ(p.textX, 5 + 4 + 0.5);
    EXPECT_EQ(p.baseline, 5 + 120 + 14);

    const GridLabel::Placement q = GridLabel::place(40, 5, 5, 160, 120);
    // 5 + (160 - 40) / 2 = 65.
    EXPECT_DOUBLE_EQ(q.textX, 5 + 4 + 56.0);
}

TEST(GridLabelPlace, LabelAsWideAsTheRoomIsShortened)
{
    // At 152 the text exceeds w - 9 = 151, so the compact form starts the text at x + 4. Its box
    // starts 2 below the cell bottom at 125 and is 17 high, and the clip edge and dots sit 14 and
    // 12 in from the cell's right edge.
    const GridLabel::Placement p = GridLabel::place(152, 5, 5, 160, 120);
    EXPECT_TRUE(p.compact);
    EXPECT_DOUBLE_EQ(p.textX, 9);
    EXPECT_EQ(p.baseline, 139);
    EXPECT_EQ(p.box, QRect(5, 127, 160, 17));
    EXPECT_EQ(p.clipRight, 5 + 160 - 14);
    EXPECT_EQ(p.dotsX, 5 + 160 - 12);
}

} // namespace
