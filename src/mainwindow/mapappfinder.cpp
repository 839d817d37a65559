/*
 * Locates a known map viewer's desktop entry and stores its path in the string preferences.
 * GetGoogleEarth tries the cached path, then the user-given one, then each of entryNames in the
 * application folders. Each candidate goes through tryStore, which stores it only after
 * GetGoogleEarthChk recognises it. When nothing is found, the injected alert may switch the
 * feature off, and the relayout callback runs. The static helpers read an entry's icon, decorate a
 * toolbar item and build the process serial.
 */
#include "mainwindow/mapappfinder.h"

#include "app/cautionalert.h"
#include "core/globals.h"
#include "core/preferences.h"
#include "mainwindow/cocoatoolbar.h"
#include "platform/desktopentries.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QPointer>
#include <QWidget>
#include <QtEndian>

namespace {
// A recognised entry id and the edition code GetGoogleEarthChk returns for it.
struct KnownEntry {
    const char* id;
    int code;
};
// Reverse-domain names as the vendor's bundles carry them, and the names its
// Linux packages install; compared without regard to case.
constexpr KnownEntry kKnown[] = {
    {"com.Google.GoogleEarthPro", 2}, {"google-earth-pro", 2},
    {"com.Google.GoogleEarthPlus", 1}, {"com.Google.GoogleEarth", 1}, {"google-earth", 1},
};
const QString kSuffix = QStringLiteral(".desktop");
} // namespace

MapAppFinder::MapAppFinder(QStringList applicationFolders, NotFoundAlert alert, Relayout relayout)
    : folders_(std::move(applicationFolders)), alert_(std::move(alert)),
      relayout_(std::move(relayout))
{
}

MapAppFinder::NotFoundAlert MapAppFinder::cautionAlert(QWidget* parent)
{
    // Held as a QPointer so that an alert run after the window is destroyed gets null instead of a
    // dangling parent.
    QPointer<QWidget> window(parent);
    return [window] {
        return Globals::gCautionDlg(
            window, 2, QStringLiteral("OK"), QStringLiteral("利用しない"), QString(),
            QStringLiteral("Google Earthが見つかりませんでした。"),
            QStringLiteral("利用したい場合は環境設定から指定して下さい。利用しない場合は「利用しない」を押して下さい。"));
    };
}

const QStringList& MapAppFinder::entryNames()
{
    static const QStringList names{QStringLiteral("google-earth-pro.desktop"),
                                   QStringLiteral("google-earth.desktop")};
    return names;
}

int MapAppFinder::GetGoogleEarthChk(const QString& path)
{
    if (path.isEmpty() || !Platform::isApplicationEntry(path))
        return 0;
    QString id = QFileInfo(path).fileName();
    // The file name must end in the suffix. For example, the first table id plus ".desktop", in
    // any letter case, is chopped to the id and returns 2.
    if (!id.endsWith(kSuffix))
        return 0;
    id.chop(kSuffix.size());
    for (const KnownEntry& k : kKnown) {
        if (id.compare(QLatin1String(k.id), Qt::CaseInsensitive) == 0)
            return k.code;
    }
    return 0;
}

QString MapAppFinder::resolveUserPath(const QString& given) const
{
    // An absolute path is used as given; anything else is treated as an entry name and searched
    // for in the folders.
    if (QDir::isAbsolutePath(given))
        return given;
    return Platform::findDesktopEntry(given, folders_);
}

bool MapAppFinder::tryStore(const QString& path)
{
    // Unknown paths are rejected before anything is written, so a bad candidate never replaces the
    // stored path.
    if (GetGoogleEarthChk(path) <= 0)
        return false;
    Preferences::instance().setText(prefsGEarthNative, path);
    GetGoogleEarthIcon(path);
    return true;
}

void MapAppFinder::GetGoogleEarth()
{
    // With the feature off, nothing is searched and no alert is shown.
    if (gPref[prefGoogleEarth] == 0)
        return;
    const QString cached = gPrefS[prefsGEarthNative];
    // The cached path is reused only while it still checks as a known entry; otherwise the search
    // goes on.
    if (!cached.isEmpty() && GetGoogleEarthChk(cached) > 0) {
        GetGoogleEarthIcon(cached);
        return;
    }
    const QString given = gPrefS[prefsGEarthPath];
    // A user-given path that resolves and checks wins over the folder search.
    if (!given.isEmpty() && tryStore(resolveUserPath(given)))
        return;
    // The first name found in entryNames order is stored.
    for (const QString& name : entryNames()) {
        if (tryStore(Platform::findDesktopEntry(name, folders_)))
            return;
    }
    // Answer 1 switches the feature off, so later calls return at once. Any other answer, or no
    // alert, leaves it on, and the next call searches and asks again.
    if (alert_ && alert_() == 1)
        Preferences::instance().setValue(prefGoogleEarth, 0);
    // Reached only when every candidate failed; each successful path returns before this.
    if (relayout_)
        relayout_();
}

QImage MapAppFinder::GetGoogleEarthIcon2(const QString& path, int size)
{
    // Reads the entry's Icon key. An absolute value is loaded as a file; any other value is looked
    // up as a theme icon name.
    const QString name = Platform::desktopEntryValue(path, QStringLiteral("Icon"));
    if (name.isEmpty())
        return {};
    const QIcon icon = QDir::isAbsolutePath(name) ? QIcon(name) : QIcon::fromTheme(name);
    // There is no scaling: an icon without that exact size gives a null image.
    if (!icon.availableSizes().contains(QSize(size, size)))
        return {};
    return icon.pixmap(size, size).toImage();
}

void MapAppFinder::GetGoogleEarthIcon3(CocoaToolBar& toolbar)
{
    // A null button means the item is not placed, so nothing changes. When it is placed,
    // itemAction cannot be null.
    if (!toolbar.itemButton(606))
        return;
    toolbar.itemAction(606)->setIcon(
        CocoaToolBar::iconImage(QStringLiteral("globe"), QStringLiteral(":/toolbar/globe.svg")));
}

QByteArray MapAppFinder::GetCurrentProcess()
{
    // Eight bytes: a zero high half, then the process ID. PID 1234 gives 00 00 00 00 00 00 04 D2.
    QByteArray serial(8, '\0');
    qToBigEndian<quint32>(0, serial.data());
    qToBigEndian<quint32>(quint32(QCoreApplication::applicationPid()), serial.data() + 4);
    return serial;
}
