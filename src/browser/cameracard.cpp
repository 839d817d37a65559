#include "browser/cameracard.h"

#include <QDir>
#include <QFileInfo>

namespace CameraCard {
namespace {

// Visible folders of a folder in name order: the order a camera numbers
// its folders in, whatever order the card's file system lists them in.
QFileInfoList visibleFolders(const QString& folder)
{
    return QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot,
                                      QDir::Name | QDir::IgnoreCase);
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
    const QFileInfoList top = visibleFolders(volume);
    for (const QFileInfo& dcim : top) {
        if (dcim.fileName().compare(QLatin1String("DCIM"), Qt::CaseInsensitive) != 0)
            continue;
        const QFileInfoList inside = visibleFolders(dcim.absoluteFilePath());
        for (const QFileInfo& folder : inside) {
            if (isCameraFolderName(folder.fileName()))
                return CameraFolder{volume, dcim.absoluteFilePath(), folder.absoluteFilePath()};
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
