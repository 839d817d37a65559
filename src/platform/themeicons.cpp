/*
 * Maps folder paths and mount points to icon names of the desktop theme, then looks those names up
 * with a fixed fallback. folderIconName and volumeIconName only compare strings, so they work
 * without a theme. folderIcon and volumeIcon pass their name to themed(), which tries it, then the
 * generic name, and returns a null icon when the theme has neither.
 */
#include "platform/themeicons.h"

#include <QDir>
#include <QStandardPaths>

namespace Platform {
namespace {

QIcon themed(const QString& name, const QString& generic)
{
    if (QIcon::hasThemeIcon(name))
        return QIcon::fromTheme(name);
    if (QIcon::hasThemeIcon(generic))
        return QIcon::fromTheme(generic);
    return {};
}

} // namespace

QString folderIconName(const QString& path)
{
    const struct {
        QStandardPaths::StandardLocation where;
        const char* icon;
    } special[] = {
        {QStandardPaths::DesktopLocation, "user-desktop"},
        {QStandardPaths::PicturesLocation, "folder-pictures"},
        {QStandardPaths::DocumentsLocation, "folder-documents"},
        {QStandardPaths::DownloadLocation, "folder-download"},
        {QStandardPaths::MusicLocation, "folder-music"},
        {QStandardPaths::MoviesLocation, "folder-videos"},
    };
    // Home is checked before the table, so a special location equal to the home folder still gets
    // "user-home".
    if (path == QDir::homePath())
        return QStringLiteral("user-home");
    for (const auto& s : special) {
        // Exact string equality: "/home/u/Pictures/" with a trailing slash falls through to
        // "folder".
        if (path == QStandardPaths::writableLocation(s.where))
            return QString::fromLatin1(s.icon);
    }
    return QStringLiteral("folder");
}

QString volumeIconName(const QString& mountPoint)
{
    // Only the prefix decides: "/run/media/u/card" is removable, "/mnt/usb" a hard disk.
    const bool removable = mountPoint.startsWith(QLatin1String("/media/"))
        || mountPoint.startsWith(QLatin1String("/run/media/"));
    return removable ? QStringLiteral("drive-removable-media") : QStringLiteral("drive-harddisk");
}

QIcon folderIcon(const QString& path)
{
    return themed(folderIconName(path), QStringLiteral("folder"));
}

QIcon volumeIcon(const QString& mountPoint)
{
    return themed(volumeIconName(mountPoint), QStringLiteral("drive-harddisk"));
}

} // namespace Platform
