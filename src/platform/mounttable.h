#pragma once
// Reading the kernel's mount table: which mounted file systems count as
// volumes of the folder tree, and which of those a desktop would hide.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace Platform {

struct MountEntry {
    QString mountPoint;
    QString fsType;
    QString device;
    QString root = QStringLiteral("/");   // the folder of the file system mounted there
};

// Entries of a /proc/self/mountinfo text, in table order; malformed lines
// are skipped. Octal escapes (\040 for a blank...) are decoded.
QList<MountEntry> parseMountInfo(const QByteArray& text);

// Kernel and service file systems that hold no user data: never volumes.
bool isPseudoFileSystem(const QString& fsType);

// Mount points a file manager would not show: everything outside the root,
// the removable-media folders and the home folder, and anything below a
// dot folder.
bool isHiddenMountPoint(const QString& mountPoint, const QString& homePath);

// Mount points of the entries that are volumes, each once (a later mount on
// the same point hides the earlier), hidden ones only when asked for.
QStringList volumeMountPoints(const QList<MountEntry>& entries, bool includeHidden,
                              const QString& homePath);

// The block device mounted at a mount point, or "" when unknown.
QString deviceForMountPoint(const QList<MountEntry>& entries, const QString& mountPoint);

// The entry in effect at a mount point (the last one mounted there), or
// nullptr.
const MountEntry* entryForMountPoint(const QList<MountEntry>& entries, const QString& mountPoint);

// Mount points present in only one of two lists, each in its list's order.
struct MountDiff {
    QStringList mounted;
    QStringList unmounted;
};
MountDiff diffMounts(const QStringList& before, const QStringList& after);

// The live table of this process, empty when it cannot be read.
QList<MountEntry> readSystemTable();

} // namespace Platform
