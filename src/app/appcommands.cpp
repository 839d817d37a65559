#include "app/appcommands.h"

#include "app/aboutpanel.h"
#include "app/appwindows.h"
#include "core/bundlefiles.h"
#include "app/cautionalert.h"
#include "app/desktopservices.h"
#include "app/menubar.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QLabel>

namespace AppCommands {

namespace {
void openShipped(const QString& path)
{
    DesktopServices& desktop = DesktopServices::current();
    if (QFileInfo(path).isFile())
        desktop.openUrl(QUrl::fromLocalFile(path));
    else
        desktop.message(QApplication::activeWindow(), QStringLiteral("File Not Found."));
}
} // namespace

void showAboutPanel(QWidget* parent)
{
    AboutPanel panel(parent);
    panel.StaticText3()->setText(QStringLiteral("Ver. 4.3.2"));
    panel.Label1()->setText(QStringLiteral("Universal Application"));
    panel.StaticText2()->setText(AboutPanel::creditsText());
    DesktopServices::current().runModal(panel);
    panel.close();
}

void openHelpBook()
{
    openShipped(BundleFiles::helpBookPath());
}

bool connectHomePage(QWidget* parent)
{
    const QUrl home = BundleFiles::homePageUrl();
    const int answer = Globals::gCautionDlg(
        parent, 2, QStringLiteral("接続する"), QStringLiteral("キャンセル"), QString(),
        QStringLiteral("Kovara dizaのホームページに接続しますか？"),
        QStringLiteral("ブラウザを起動して、") + home.toString() + QStringLiteral(" にアクセスします。"));
    if (answer != 2)
        return false;
    DesktopServices::current().openUrl(home);
    return true;
}

void openReadme()
{
    openShipped(BundleFiles::readmePath());
}

void showMainWindow()
{
    if (QWidget* w = appwindows::mainWindow()) {
        w->showNormal();
        w->raise();
        w->activateWindow();
    }
    // Choosing the item must not take its mark away.
    if (QAction* item = MenuBar1::instance()->WinWindow1()) {
        item->setCheckable(true);
        item->setChecked(true);
    }
}

} // namespace AppCommands
