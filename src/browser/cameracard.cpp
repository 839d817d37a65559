#include "browser/cameracard.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace CameraCard {
namespace {

struct Folder {
    QString name;   // the target's name for a link
    QString path;   // the target's path for a link
};

// Visible folders of a folder in name order: the order a camera numbers
// its folders in, whatever order the card's file system lists them in.
// A link stands for its target, under the target's name and path, the way
// the folder tree lists it; a broken link is no folder.
QList<Folder> visibleFolders(const QString& folder)
{
    QList<Folder> out;
    const QFileInfoList entries = QDir(folder).entryInfoList(
        QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        const QString resolved = entry.isSymLink() ? entry.canonicalFilePath() : entry.absoluteFilePath();
        if (resolved.isEmpty())
            continue;
        const QFileInfo target(resolved);
        if (!target.isDir() || target.fileName().startsWith(QLatin1Char('.')))
            continue;
        out.append({target.fileName(), target.absoluteFilePath()});
    }
    std::stable_sort(out.begin(), out.end(), [](const Folder& a, const Folder& b) {
        return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
    });
    return out;
}

} // namespace

bool isCameraFolderName(const QString& name)
{
    if (name.size() < 3)
        return false;
    for (int i = 0; i < 3; ++i) {
        const QChar c = name.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

std::optional<CameraFolder> findOn(const QString& volume)
{
    if (!QFileInfo(volume).isDir())
        return std::nullopt;
    const QList<Folder> top = visibleFolders(volume);
    for (const Folder& dcim : top) {
        if (dcim.name.compare(QLatin1String("DCIM"), Qt::CaseInsensitive) != 0)
            continue;
        const QList<Folder> inside = visibleFolders(dcim.path);
        for (const Folder& folder : inside) {
            if (isCameraFolderName(folder.name))
                return CameraFolder{volume, dcim.path, folder.path};
        }
    }
    return std::nullopt;
}

std::optional<CameraFolder> find(const QStringList& volumes)
{
    for (const QString& volume : volumes) {
        if (std::optional<CameraFolder> card = findOn(volume))
            return card;
    }
    return std::nullopt;
}

QString ejectFailureText(int exitCode)
{
    return QStringLiteral("error code: ") + QString::number(exitCode);
}

} // namespace CameraCard
