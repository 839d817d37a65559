/*
 * Checks the sheet texts: paper size and margins in pixels with millimetres, picture size in
 * pixels only.
 */
#include "print/printsheettexts.h"

#include <gtest/gtest.h>

namespace {

TEST(PrintSheetTexts, PaperMarginsAndPicture)
{
    // The margins run left, top, right, bottom, as margins() lists them.
    const PrintPlacement::PageGeometry page{595, 842, 24, 12, 28, 14};
    // Millimetres are pixels times 25.4 / 72: 595 gives 209.9.
    EXPECT_EQ(PrintSheetTexts::paperSize(page),
              QStringLiteral("幅：595 pixel ( 209.9 mm )\n高：842 pixel ( 297.0 mm )"));
    EXPECT_EQ(PrintSheetTexts::margins(page),
              QStringLiteral("上：12 pixel ( 4.2 mm )\n下：14 pixel ( 4.9 mm )\n"
                             "左：24 pixel ( 8.5 mm )\n右：28 pixel ( 9.9 mm )\n"));
    EXPECT_EQ(PrintSheetTexts::pictureSize({4000, 3000}),
              QStringLiteral("幅：4000 pixel　高：3000 pixel"));
}

} // namespace
