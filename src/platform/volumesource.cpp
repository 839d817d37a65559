#include "platform/volumesource.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Platform {
namespace {

// udev writes bytes it considers unsafe in a link name as \xNN.
QString decodeLinkName(const QString& name)
{
    const QByteArray raw = QFile::encodeName(name);
    QByteArray out;
    out.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw.at(i) == '\\' && i + 3 < raw.size() && raw.at(i + 1) == 'x') {
            bool ok = false;
            const int v = raw.mid(i + 2, 2).toInt(&ok, 16);
            if (ok) {
                out.append(char(v));
                i += 3;
                continue;
            }
        }
        out.append(raw.at(i));
    }
    return QString::fromUtf8(out);
}

} // namespace

QStringList SystemVolumeSource::mountedVolumes(bool includeHidden) const
{
    const QList<MountEntry> table = readSystemTable();
    // Without a mount table (no /proc) only the root is known for sure;
    // asking each file system instead could block on one that hangs.
    if (table.isEmpty())
        return {QStringLiteral("/")};
    return volumeMountPoints(table, includeHidden, QDir::homePath());
}

QString labelOfDevice(const QString& device, const QString& byLabelFolder)
{
    // Only device nodes have labels; "server:/share" and "fuse" have none.
    if (!device.startsWith(QLatin1String("/dev/")))
        return {};
    const QString node = QFileInfo(device).canonicalFilePath();
    if (node.isEmpty())
        return {};
    const QFileInfoList links = QDir(byLabelFolder).entryInfoList(QDir::System | QDir::AllEntries
                                                                  | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo& link : links) {
        if (link.canonicalFilePath() == node)
            return decodeLinkName(link.fileName());
    }
    return {};
}

QString volumeDisplayName(const QString& mountPoint, const QList<MountEntry>& table,
                          const QString& byLabelFolder)
{
    // A bind mount shows a folder inside a file system: the label names the
    // whole file system, not that folder.
    const MountEntry* entry = entryForMountPoint(table, mountPoint);
    if (entry && entry->root == QLatin1String("/")) {
        const QString label = labelOfDevice(entry->device, byLabelFolder);
        if (!label.isEmpty())
            return label;
    }
    const QString name = mountPoint.section(QLatin1Char('/'), -1);
    return name.isEmpty() ? mountPoint : name;
}

QString volumeDisplayName(const QString& mountPoint)
{
    return volumeDisplayName(mountPoint, readSystemTable(), QString::fromLatin1(kByLabelFolder));
}

} // namespace Platform
