#include "browser/picturefoldertest.h"

#include <QDirIterator>
#include <QFileInfo>

bool PictureFolderTest::holdsPictures(const QString& folder, const std::function<bool()>& stop) const
{
    if (!probe || !isPictureName || folder.isEmpty())
        return false;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System);
    while (it.hasNext()) {
        if (stop && stop())
            return false;
        it.next();
        const QFileInfo& entry = it.fileInfo();
        // Links followed, as the grid lists them: the target's name decides.
        const QFileInfo info = entry.isSymLink() ? QFileInfo(entry.canonicalFilePath()) : entry;
        // Only regular files: opening a FIFO or device would block.
        if (!info.exists() || !info.isFile() || !isPictureName(info.fileName()))
            continue;
        if (probe->yieldsThumbnail(info.absoluteFilePath(), noThumb))
            return true;
    }
    return false;
}
