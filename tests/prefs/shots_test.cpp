#include "prefdlgfixture.h"

#include <QPixmap>
#include <gtest/gtest.h>

TEST(PrefShots, Pages)
{
    PrefStoresFixture f;
    // Opens the dialog on each of pages 0 to 6 and saves a grab of it as a numbered PNG.
    for (int page = 0; page < 7; ++page) {
        auto dlg = openPrefDlg(f, true, page);
        dlg->show();
        dlg->grab().save(QStringLiteral("/tmp/p18-page%1.png").arg(page));
    }
}
