/*
 * Parses the kernel's mount table into MountEntry records and answers questions over them: which
 * entries are volumes, which are hidden, which device sits at a mount point, and what changed
 * between two lists. Table order matters throughout: a later entry for the same mount point
 * overrides an earlier one, both in volumeMountPoints and in entryForMountPoint. readSystemTable
 * feeds the live table to parseMountInfo, and the other functions work on any list, so they can be
 * given text directly.
 */
#include "platform/mounttable.h"

#include <QFile>
#include <QSet>

namespace Platform {
namespace {

// "\040" and friends: the kernel escapes blanks, tabs, newlines and
// backslashes in paths so that fields stay separated by single blanks.
QString unescape(const QByteArray& field)
{
    QByteArray out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        const char c = field.at(i);
        // Three characters must follow the backslash; a trailing or short sequence is copied as it
        // stands.
        if (c == '\\' && i + 3 < field.size()) {
            const QByteArray oct = field.mid(i + 1, 3);
            bool ok = false;
            const int v = oct.toInt(&ok, 8);
            // Only a value that fits a byte is decoded: "\040" gives 32, a blank, and i skips its
            // three digits, while a sequence such as "\9ab" is copied literally.
            if (ok && oct.size() == 3 && v >= 0 && v < 256) {
                out.append(char(v));
                i += 3;
                continue;
            }
        }
        out.append(c);
    }
    // Bytes are gathered first and decoded once, so escaped and raw bytes join into one UTF-8
    // name.
    return QString::fromUtf8(out);
}

bool isBelow(const QString& path, const QString& folder)
{
    // The added '/' keeps "/mnt" from matching "/mnt2", while "/media/usb" counts as below
    // "/media".
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

} // namespace

QList<MountEntry> parseMountInfo(const QByteArray& text)
{
    QList<MountEntry> entries;
    const QList<QByteArray> lines = text.split('\n');
    for (const QByteArray& line : lines) {
        const QList<QByteArray> f = line.split(' ');
        // id parent dev root mountpoint options [optional...] - type source super
        const qsizetype dash = f.indexOf(QByteArray("-"), 6);
        // The first six fields are fixed and the optional ones vary in number, so the "-"
        // separator is searched from index 6 and the type and source follow it; the empty piece
        // after a final newline fails this test.
        if (f.size() < 7 || dash < 0 || dash + 2 >= f.size())
            continue;
        MountEntry e;
        e.root = unescape(f.at(3));
        e.mountPoint = unescape(f.at(4));
        e.fsType = unescape(f.at(dash + 1));
        e.device = unescape(f.at(dash + 2));
        if (e.mountPoint.startsWith(QLatin1Char('/')))
            entries.append(e);
    }
    return entries;
}

bool isPseudoFileSystem(const QString& fsType)
{
    static const QSet<QString> pseudo{
        QStringLiteral("proc"), QStringLiteral("sysfs"), QStringLiteral("devtmpfs"),
        QStringLiteral("devpts"), QStringLiteral("tmpfs"), QStringLiteral("ramfs"),
        QStringLiteral("cgroup"), QStringLiteral("cgroup2"), QStringLiteral("securityfs"),
        QStringLiteral("debugfs"), QStringLiteral("tracefs"), QStringLiteral("pstore"),
        QStringLiteral("bpf"), QStringLiteral("mqueue"), QStringLiteral("hugetlbfs"),
        QStringLiteral("configfs"), QStringLiteral("fusectl"), QStringLiteral("autofs"),
        QStringLiteral("binfmt_misc"), QStringLiteral("rpc_pipefs"), QStringLiteral("nsfs"),
        QStringLiteral("efivarfs"), QStringLiteral("selinuxfs"), QStringLiteral("nfsd"),
        QStringLiteral("devfs"), QStringLiteral("sockfs"), QStringLiteral("pipefs"),
        QStringLiteral("fuse.gvfsd-fuse"), QStringLiteral("fuse.portal"),
        QStringLiteral("fuse.lxcfs"), QStringLiteral("fuse.snapfuse"),
    };
    // An empty type counts as pseudo, so a line whose type field is blank never becomes a volume.
    return fsType.isEmpty() || pseudo.contains(fsType);
}

bool isHiddenMountPoint(const QString& mountPoint, const QString& homePath)
{
    if (mountPoint == QLatin1String("/"))
        return false;
    // This is checked before the shown folders, so "/media/.x" is hidden too.
    if (mountPoint.contains(QLatin1String("/.")))
        return true;
    static const QStringList shown{QStringLiteral("/media"), QStringLiteral("/run/media"),
                                   QStringLiteral("/mnt")};
    for (const QString& folder : shown) {
        if (isBelow(mountPoint, folder))
            return false;
    }
    // With no usable home (empty or "/"), everything outside the shown folders is hidden, since
    // otherwise every mount would count as below home.
    return homePath.isEmpty() || homePath == QLatin1String("/") || !isBelow(mountPoint, homePath);
}

QStringList volumeMountPoints(const QList<MountEntry>& entries, bool includeHidden,
                              const QString& homePath)
{
    QStringList points;
    for (const MountEntry& e : entries) {
        // Removing the point first moves a remount to its latest position and lets a later pseudo
        // or hidden mount on the same point drop it.
        points.removeAll(e.mountPoint);
        if (isPseudoFileSystem(e.fsType))
            continue;
        if (!includeHidden && isHiddenMountPoint(e.mountPoint, homePath))
            continue;
        points.append(e.mountPoint);
    }
    return points;
}

const MountEntry* entryForMountPoint(const QList<MountEntry>& entries, const QString& mountPoint)
{
    for (qsizetype i = entries.size() - 1; i >= 0; --i) {
        if (entries.at(i).mountPoint == mountPoint)
            return &entries.at(i);
    }
    return nullptr;
}

QString deviceForMountPoint(const QList<MountEntry>& entries, const QString& mountPoint)
{
    const MountEntry* e = entryForMountPoint(entries, mountPoint);
    return e ? e->device : QString();
}

MountDiff diffMounts(const QStringList& before, const QStringList& after)
{
    MountDiff d;
    // Sets give quick membership tests while the loops keep each list's own order.
    const QSet<QString> was(before.cbegin(), before.cend());
    const QSet<QString> now(after.cbegin(), after.cend());
    for (const QString& p : after) {
        if (!was.contains(p))
            d.mounted.append(p);
    }
    for (const QString& p : before) {
        if (!now.contains(p))
            d.unmounted.append(p);
    }
    return d;
}

QList<MountEntry> readSystemTable()
{
    QFile f(QStringLiteral("/proc/self/mountinfo"));
    // An unreadable table gives an empty list, so callers find no volumes and no device.
    if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return {};
    return parseMountInfo(f.readAll());
}

} // namespace Platform
