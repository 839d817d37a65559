#include "app/appcommands.h"

#include "app/aboutpanel.h"
#include "app/appwindows.h"
#include "core/bundlefiles.h"
#include "app/cautionalert.h"
#include "app/desktopservices.h"
#include "app/menubar.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>

namespace AppCommands {

namespace {
// The desktop's opener may be missing (no xdg-open) or find no viewer: the
// failure alert says what could not be opened rather than leave the user
// waiting for a window. It can come after the window has gone, hence the
// guarded parent. what: the name the user knows the document by.
void openShipped(const QString& path, const QString& what)
{
    DesktopServices& desktop = DesktopServices::current();
    const QPointer<QWidget> parent = QApplication::activeWindow();
    if (!QFileInfo(path).isFile()) {
        desktop.message(parent, QStringLiteral("File Not Found."));
        return;
    }
    desktop.openUrl(QUrl::fromLocalFile(path), [parent, path, what] {
        Globals::gCautionDlg1(parent.data(), QStringLiteral("「%1」を開けませんでした。").arg(what),
                              QStringLiteral("%1 を開くアプリケーションを起動できませんでした。")
                                  .arg(QDir::toNativeSeparators(path)));
    });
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
    openShipped(BundleFiles::helpBookPath(), QStringLiteral("Kovara mini ヘルプ"));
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
    DesktopServices::current().openUrl(home, [parent = QPointer<QWidget>(parent), home] {
        Globals::gCautionDlg1(parent.data(), QStringLiteral("Kovara dizaのホームページを開けませんでした。"),
                              home.toString() + QStringLiteral(" を開くブラウザを起動できませんでした。"));
    });
    return true;
}

void openReadme()
{
    openShipped(BundleFiles::readmePath(), QStringLiteral("お読み下さい"));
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
