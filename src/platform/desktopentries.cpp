/*
 * Finds desktop entry files by plain name across the XDG application folders and reads single keys
 * from their main group. findDesktopEntry returns the first match in the order of the folders it
 * is given, such as those from applicationFolders. desktopEntryValue scans the file line by line
 * and tracks whether it is inside "[Desktop Entry]", and isApplicationEntry checks that group's
 * Type key.
 */
#include "platform/desktopentries.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace Platform {
namespace {
// Desktop entries are small; anything larger is not one.
constexpr qint64 kMaxEntrySize = 256 * 1024;
} // namespace

QStringList applicationFolders()
{
    return QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
}

QString findDesktopEntry(const QString& fileName, const QStringList& folders)
{
    if (fileName.isEmpty() || fileName.contains(QLatin1Char('/')))
        return {};
    for (const QString& folder : folders) {
        const QFileInfo fi(QDir(folder).filePath(fileName));
        if (fi.isFile())
            return fi.absoluteFilePath();
    }
    return {};
}

QString desktopEntryValue(const QString& path, const QString& key)
{
    QFile f(path);
    if (!QFileInfo(path).isFile() || f.size() > kMaxEntrySize || !f.open(QIODevice::ReadOnly))
        return {};
    bool inGroup = false;
    const QByteArray wanted = key.toUtf8();
    while (!f.atEnd()) {
        const QByteArray line = f.readLine(kMaxEntrySize).trimmed();
        if (line.startsWith('[')) {
            // Any later group header ends the wanted group, so a key that appears only in another
            // group is never returned.
            inGroup = line == "[Desktop Entry]";
            continue;
        }
        if (!inGroup || line.startsWith('#'))
            continue;
        const qsizetype eq = line.indexOf('=');
        // eq > 0 skips lines that begin with '=', and the first match wins, so "Type =
        // Application" gives "Application" after trimming.
        if (eq > 0 && line.left(eq).trimmed() == wanted)
            return QString::fromUtf8(line.mid(eq + 1).trimmed());
    }
    return {};
}

bool isApplicationEntry(const QString& path)
{
    return desktopEntryValue(path, QStringLiteral("Type")) == QLatin1String("Application");
}

} // namespace Platform
