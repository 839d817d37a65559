#pragma once
// A volume that answers and then stops, as a network share that drops while
// the application runs: a folder passed through by bindfs (a FUSE daemon of
// its own process, with no caching in the kernel), whose daemon the test
// stops with SIGSTOP. Every call into the volume then waits until the daemon
// is resumed. And a share that is slow to open its pictures.
//
// Tear-down resumes the daemon, ends the connection and unmounts lazily,
// whichever way the test ends, so nothing on the machine stays waiting.

#include "deadvolume.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <chrono>
#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace fixture {

// Stops a process and returns once every thread of it has stopped: a
// request that its daemon read before would keep its caller waiting beyond
// any signal, so that a process with such a caller could not end.
inline bool stopProcess(pid_t pid)
{
    if (kill(pid, SIGSTOP) != 0)
        return false;
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    for (int i = 0; i < 200; ++i) {
        bool all = true;
        for (const QString& t : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile stat(tasks + "/" + t + "/stat");
            if (!stat.open(QIODevice::ReadOnly))
                continue;
            const QByteArray line = stat.readAll();
            // The state follows the name, which is in brackets.
            const int close = line.lastIndexOf(')');
            all = all && close > 0 && line.mid(close + 2, 1) == "T";
        }
        if (all)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

// A FUSE daemon of its own process over a source folder in the build tree,
// mounted under /media or /mnt.
class DaemonVolume {
public:
    DaemonVolume() : source_(QStringLiteral(KOVARA_BINARY_DIR "/kovara-stop-src-XXXXXX")) {}
    ~DaemonVolume() { unmount(); }

    DaemonVolume(const DaemonVolume&) = delete;
    DaemonVolume& operator=(const DaemonVolume&) = delete;

    QString mountPoint() const { return mountPoint_; }
    // Where the volume's files are, for writing them without the daemon.
    QString sourcePath() const { return source_.path(); }
    QString skipReason() const { return why_; }
    pid_t daemon() const { return pid_; }

    void stop()
    {
        if (pid_ > 0)
            stopProcess(pid_);
    }
    void resume() { signal(SIGCONT); }

    void unmount()
    {
        if (pid_ > 0) {
            resume();
            // Calls still waiting return with an error at once.
            abortConnection();
            umount2(QFile::encodeName(mountPoint_).constData(), MNT_DETACH);
            kill(pid_, SIGTERM);
            int status = 0;
            for (int i = 0; i < 100 && waitpid(pid_, &status, WNOHANG) == 0; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            if (waitpid(pid_, &status, WNOHANG) == 0) {
                kill(pid_, SIGKILL);
                waitpid(pid_, &status, 0);
            }
            pid_ = -1;
        }
        if (!mountPoint_.isEmpty()) {
            umount2(QFile::encodeName(mountPoint_).constData(), MNT_DETACH);
            rmdir(QFile::encodeName(mountPoint_).constData());
            mountPoint_.clear();
        }
    }

protected:
    // Makes the folders in the source and a mount point; false with the
    // reason when either cannot be had.
    bool prepare(const QStringList& folders, const char* prefix)
    {
        for (const QString& rel : folders) {
            if (!source_.isValid() || !QDir().mkpath(source_.filePath(rel))) {
                why_ = QStringLiteral("cannot make the volume's folders");
                return false;
            }
        }
        mountPoint_ = makeVolumeFolder(prefix, &why_);
        return !mountPoint_.isEmpty();
    }

    // Starts the daemon (in the foreground, so that it is the process
    // started here) and waits for its mount.
    bool spawn(const QString& program, const QList<QByteArray>& arguments)
    {
        const QByteArray path = QFile::encodeName(program);
        std::vector<char*> argv{const_cast<char*>(path.constData())};
        for (const QByteArray& a : arguments)
            argv.push_back(const_cast<char*>(a.constData()));
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, path.constData(), nullptr, nullptr, argv.data(), environ) != 0) {
            why_ = QStringLiteral("cannot start %1").arg(program);
            pid_ = -1;
            return false;
        }
        for (int i = 0; i < 100 && connection_.isEmpty(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            connection_ = connectionOf(mountPoint_);
        }
        if (connection_.isEmpty()) {
            why_ = QStringLiteral("%1 did not mount %2").arg(program, mountPoint_);
            return false;
        }
        return true;
    }

    QString why_;

private:
    void signal(int sig) const
    {
        if (pid_ > 0)
            kill(pid_, sig);
    }

    void abortConnection() const
    {
        if (connection_.isEmpty())
            return;
        QFile abort(QStringLiteral("/sys/fs/fuse/connections/%1/abort").arg(connection_));
        if (abort.open(QIODevice::WriteOnly))
            abort.write("1");
    }

    // The FUSE connection of the mount: the minor device number that
    // /proc/self/mountinfo gives the mount, "" while it is not mounted.
    static QString connectionOf(const QString& mountPoint)
    {
        QFile f(QStringLiteral("/proc/self/mountinfo"));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        for (const QByteArray& line : f.readAll().split('\n')) {
            const QList<QByteArray> fields = line.split(' ');
            if (fields.size() > 4 && QFile::decodeName(fields[4]) == mountPoint && line.contains(" - fuse"))
                return QString::fromLatin1(fields[2].split(':').value(1));
        }
        return {};
    }

    QTemporaryDir source_;
    QString mountPoint_;
    QString connection_;
    pid_t pid_ = -1;
};

// The folders passed through by bindfs, with no caching in the kernel, so
// that every call after the stop reaches the daemon.
class StoppedVolume : public DaemonVolume {
public:
    // Mounts with the given folders in it. True when mounted and answering;
    // skipReason() says why not.
    bool mount(const QStringList& folders)
    {
        const QString bindfs = QStandardPaths::findExecutable(QStringLiteral("bindfs"));
        if (bindfs.isEmpty()) {
            why_ = QStringLiteral("bindfs is not installed (scripts/install-deps.sh brings it)");
            return false;
        }
        if (!prepare(folders, "kovara-stop-"))
            return false;
        return spawn(bindfs, {"-f", "-o", "attr_timeout=0,entry_timeout=0,negative_timeout=0",
                              QFile::encodeName(sourcePath()), QFile::encodeName(mountPoint())});
    }
};

// A share whose files named with a prefix take delayMs to open: a daemon
// of the tests' own (kovara-slowfs), read-only, nothing cached.
class SlowVolume : public DaemonVolume {
public:
    bool mount(const QStringList& folders, int delayMs, const QString& prefix)
    {
        const QString daemon = QStringLiteral(KOVARA_BINARY_DIR "/tests/kovara-slowfs");
        if (!QFile::exists(daemon)) {
            why_ = QStringLiteral("kovara-slowfs is not built");
            return false;
        }
        if (!prepare(folders, "kovara-slow-"))
            return false;
        return spawn(daemon, {QFile::encodeName(sourcePath()), QFile::encodeName(mountPoint()),
                              QByteArray::number(delayMs), prefix.toUtf8()});
    }
};

} // namespace fixture
