#pragma once
// A camera card as the user has one: an exFAT file system made with
// mkfs.exfat in an image file, attached to a loop device and mounted with
// exfat-fuse. exFAT matches names whatever their case, and exfat-fuse gives
// every spelling of a name an inode number of its own.
//
// Needs root, /dev/fuse, a free loop device and the exfatprogs and
// exfat-fuse packages; skipReason() says what was missing. The mount and the
// loop device go on destruction, whatever the test did.

#include <QDir>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <unistd.h>

namespace fixture {

class ExfatVolume {
public:
    explicit ExfatVolume(int megabytes = 8)
    {
        if (!dir_.isValid()) {
            why_ = QStringLiteral("no temporary folder");
            return;
        }
        if (::geteuid() != 0) {
            why_ = QStringLiteral("mounting a loop device needs root");
            return;
        }
        if (::access("/dev/fuse", R_OK | W_OK) != 0) {
            why_ = QStringLiteral("/dev/fuse cannot be opened");
            return;
        }
        const QString image = dir_.filePath(QStringLiteral("card.img"));
        const QString mountPoint = dir_.filePath(QStringLiteral("card"));
        QDir().mkpath(mountPoint);
        QString out;
        if (!run(QStringLiteral("truncate"), {QStringLiteral("-s"), QStringLiteral("%1M").arg(megabytes), image}, &out)
            || !run(QStringLiteral("mkfs.exfat"), {image}, &out)) {
            why_ = QStringLiteral("cannot make an exFAT image (exfatprogs): ") + out;
            return;
        }
        if (!run(QStringLiteral("losetup"), {QStringLiteral("--find"), QStringLiteral("--show"), image}, &out)) {
            why_ = QStringLiteral("no loop device: ") + out;
            return;
        }
        loop_ = out.trimmed();
        if (!run(QStringLiteral("mount.exfat-fuse"), {loop_, mountPoint}, &out)) {
            why_ = QStringLiteral("cannot mount with exfat-fuse: ") + out;
            return;
        }
        root_ = mountPoint;
    }

    ~ExfatVolume()
    {
        QString out;
        if (!root_.isEmpty() && !run(QStringLiteral("umount"), {root_}, &out))
            run(QStringLiteral("umount"), {QStringLiteral("-l"), root_}, &out);
        if (!loop_.isEmpty())
            run(QStringLiteral("losetup"), {QStringLiteral("-d"), loop_}, &out);
    }
    ExfatVolume(const ExfatVolume&) = delete;
    ExfatVolume& operator=(const ExfatVolume&) = delete;

    bool mounted() const { return !root_.isEmpty(); }
    QString skipReason() const { return why_; }
    // A path on the card.
    QString path(const QString& rel) const { return QDir(root_).filePath(rel); }

private:
    static bool run(const QString& program, const QStringList& args, QString* out)
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(program, args);
        if (!p.waitForStarted(10000)) {
            *out = program + QStringLiteral(" not found");
            return false;
        }
        p.waitForFinished(60000);
        *out = QString::fromLocal8Bit(p.readAll());
        return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

    QTemporaryDir dir_;
    QString loop_;
    QString root_;
    QString why_;
};

} // namespace fixture
