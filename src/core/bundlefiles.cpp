/*
 * Builds the paths of the shipped help, read-me and home page from one resources folder, which
 * setResourcesFolder can redirect.
 */
#include "core/bundlefiles.h"

#include <QCoreApplication>
#include <QDir>

namespace BundleFiles {

namespace {
QString& overrideFolder()
{
    // A function-local static is built on first use, whatever order other statics start in; empty
    // means the default folder.
    static QString folder;
    return folder;
}
} // namespace

QString resourcesFolder()
{
    if (!overrideFolder().isEmpty())
        return overrideFolder();
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Resources"));
}

void setResourcesFolder(const QString& folder)
{
    overrideFolder() = folder;
}

QString helpBookPath()
{
    return QDir(resourcesFolder()).filePath(QStringLiteral("help/index.html"));
}

QString readmePath()
{
    // The Japanese read-me whatever the user's language.
    return QDir(resourcesFolder()).filePath(QStringLiteral("Japanese.lproj/お読み下さい.html"));
}

QUrl homePageUrl()
{
    return QUrl::fromLocalFile(QDir(resourcesFolder()).filePath(QString::fromLatin1(kHomePage)));
}

} // namespace BundleFiles
