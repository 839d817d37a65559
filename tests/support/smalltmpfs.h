#pragma once
// A small disk that fills up: a tmpfs with room for a given number of files
// (the folder itself counts as one), mounted on a temporary folder or over a
// given one, and unmounted on destruction. Needs root; skipReason() says why
// it could not be had.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <optional>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/mount.h>
#include <unistd.h>

namespace fixture {

class SmallTmpfs {
public:
    // On a temporary folder of its own.
    explicit SmallTmpfs(int inodes, const char* size = "4m") : SmallTmpfs(QString(), inodes, size) {}

    // Over an existing folder (e.g. the settings folder's parent), for the
    // fixture's lifetime.
    SmallTmpfs(const QString& over, int inodes, const char* size)
    {
        if (over.isEmpty()) {
            own_.emplace();
            if (!own_->isValid()) {
                why_ = QStringLiteral("no temporary folder");
                return;
            }
        }
        folder_ = QFile::encodeName(over.isEmpty() ? own_->path() : over);
        const std::string options = "size=" + std::string(size) + ",nr_inodes=" + std::to_string(inodes);
        if (::mount("kovara-small", folder_.constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0) {
            why_ = QStringLiteral("cannot mount a tmpfs (needs root): %1").arg(strerror(errno));
            return;
        }
        mounted_ = true;
    }
    ~SmallTmpfs()
    {
        if (mounted_)
            umount2(folder_.constData(), MNT_DETACH);
    }
    SmallTmpfs(const SmallTmpfs&) = delete;
    SmallTmpfs& operator=(const SmallTmpfs&) = delete;

    bool mounted() const { return mounted_; }
    QString skipReason() const { return why_; }
    QString filePath(const QString& name) const { return QFile::decodeName(folder_) + QLatin1Char('/') + name; }

    // Writes a filler file until not one more byte fits.
    bool fill() const
    {
        const int fd = ::open((folder_ + "/filler").constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0)
            return false;
        const QByteArray block(4096, 'f');
        while (::write(fd, block.constData(), block.size()) > 0) {
        }
        while (::write(fd, "f", 1) > 0) {
        }
        ::close(fd);
        return true;
    }

private:
    std::optional<QTemporaryDir> own_;
    QByteArray folder_;
    bool mounted_ = false;
    QString why_;
};

} // namespace fixture
