#pragma once
// A small disk that fills up: a tmpfs with room for a given number of files
// (the folder itself counts as one), mounted on a temporary folder and
// unmounted on destruction. Needs root; skipReason() says why it could not
// be had.

#include <QString>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <string>
#include <sys/mount.h>

namespace fixture {

class SmallTmpfs {
public:
    explicit SmallTmpfs(int inodes, const char* size = "4m")
    {
        if (!dir_.isValid()) {
            why_ = QStringLiteral("no temporary folder");
            return;
        }
        const std::string options = "size=" + std::string(size) + ",nr_inodes=" + std::to_string(inodes);
        if (::mount("kovara-small", dir_.path().toLocal8Bit().constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                    options.c_str())
            != 0) {
            why_ = QStringLiteral("cannot mount a tmpfs (needs root): %1").arg(strerror(errno));
            return;
        }
        mounted_ = true;
    }
    ~SmallTmpfs()
    {
        if (mounted_)
            umount2(dir_.path().toLocal8Bit().constData(), MNT_DETACH);
    }
    SmallTmpfs(const SmallTmpfs&) = delete;
    SmallTmpfs& operator=(const SmallTmpfs&) = delete;

    bool mounted() const { return mounted_; }
    QString skipReason() const { return why_; }
    QString filePath(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
    bool mounted_ = false;
    QString why_;
};

} // namespace fixture
