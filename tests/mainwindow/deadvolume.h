#pragma once
// A mounted volume that never answers, as a dead network share or a failing
// card reader behaves: a FUSE file system whose daemon (a thread here)
// completes the kernel's handshake and then answers nothing that the
// application's workers ask (its volume probes, folder loads, folder
// listings, picture marks), so they wait in the kernel for good.
//
// Anything else that calls into the volume is refused at once (EIO) instead:
// a thread of this process is noted as an intruder, so that a main thread
// calling into the volume fails the test instead of hanging it, and other
// programs on the machine (df, file managers, other tests) never hang on it.
//
// Mounted under /media (or /mnt), where the application looks for volumes.
// Tear-down unmounts it lazily and ends the connection, which wakes every
// waiting probe with an error; a crashed test leaves at worst a mount that
// fails at once, never one that hangs.

#include <QString>
#include <QStringList>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <linux/fuse.h>
#include <mutex>
#include <poll.h>
#include <string>
#include <sys/eventfd.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fixture {

// The names the application gives the threads that may wait on a volume.
inline bool isWorkerThreadName(const std::string& name)
{
    for (const char* worker : {"volume probe", "folder load", "scan reader", "folder list", "picture mark", "card eject"}) {
        if (name == worker)
            return true;
    }
    return false;
}

// A folder made under /media or /mnt, whichever exists; "" when neither
// will do. The prefix keeps names sortable in a test.
inline QString makeVolumeFolder(const char* prefix, QString* why)
{
    for (const char* base : {"/media", "/mnt"}) {
        struct stat st {};
        if (stat(base, &st) != 0 || !S_ISDIR(st.st_mode))
            continue;
        std::string tmpl = std::string(base) + "/" + prefix + "XXXXXX";
        if (mkdtemp(tmpl.data()))
            return QString::fromStdString(tmpl);
        *why = QStringLiteral("cannot make a folder in %1: %2").arg(base, strerror(errno));
        return {};
    }
    *why = QStringLiteral("neither /media nor /mnt exists");
    return {};
}

class DeadVolume {
public:
    enum When { Now, Later };

    // Mounts at once, or with mount() for a test that mounts while the
    // application runs; the object is to outlive whatever may call into
    // the volume.
    explicit DeadVolume(When when = Now)
    {
        if (when == Now)
            mount();
    }

    // True when mounted; skipReason() says why not.
    bool mount()
    {
        if (mounted_ || !why_.isEmpty())
            return mounted_;
        fd_ = open("/dev/fuse", O_RDWR | O_CLOEXEC);
        if (fd_ < 0) {
            why_ = QStringLiteral("cannot open /dev/fuse: %1").arg(strerror(errno));
            return false;
        }
        mountPoint_ = makeVolumeFolder("kovara-dead-", &why_);
        if (mountPoint_.isEmpty())
            return false;
        stop_ = eventfd(0, EFD_CLOEXEC);
        if (stop_ < 0) {
            why_ = QStringLiteral("no eventfd: %1").arg(strerror(errno));
            return false;
        }
        const std::string options = "fd=" + std::to_string(fd_) + ",rootmode=40000,user_id=0,group_id=0";
        if (::mount("fuse", mountPoint_.toLocal8Bit().constData(), "fuse", MS_NOSUID | MS_NODEV,
                    options.c_str())
            != 0) {
            why_ = QStringLiteral("cannot mount a FUSE file system: %1").arg(strerror(errno));
            rmdir(mountPoint_.toLocal8Bit().constData());
            mountPoint_.clear();
            return false;
        }
        mounted_ = true;
        daemon_ = std::thread([this] { serve(); });
        return true;
    }

    ~DeadVolume() { unmount(); }

    DeadVolume(const DeadVolume&) = delete;
    DeadVolume& operator=(const DeadVolume&) = delete;

    bool mounted() const { return mounted_; }
    QString skipReason() const { return why_; }
    QString mountPoint() const { return mountPoint_; }

    // Calls of this process's other threads, as "OPCODE from 'thread name'".
    QStringList intruders() const
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        return intruders_;
    }

    void unmount()
    {
        if (!mounted_ && fd_ < 0 && stop_ < 0)
            return;
        const QByteArray dir = mountPoint_.toLocal8Bit();
        if (mounted_)
            umount2(dir.constData(), MNT_DETACH);
        if (daemon_.joinable()) {
            const uint64_t one = 1;
            if (write(stop_, &one, sizeof one) < 0)
                perror("eventfd");
            daemon_.join();
        }
        if (stop_ >= 0)
            close(stop_);
        // The last descriptor of the connection: the kernel aborts it, and
        // every call still waiting on the volume returns with an error.
        if (fd_ >= 0)
            close(fd_);
        if (mounted_)
            rmdir(dir.constData());
        stop_ = fd_ = -1;
        mounted_ = false;
    }

private:
    static std::string threadName(uint32_t tid)
    {
        std::ifstream f("/proc/self/task/" + std::to_string(tid) + "/comm");
        std::string name;
        std::getline(f, name);
        return name;
    }

    void reply(uint64_t unique, int error, const void* body = nullptr, size_t size = 0)
    {
        std::vector<char> out(sizeof(fuse_out_header) + size);
        fuse_out_header h{};
        h.len = uint32_t(out.size());
        h.error = error;
        h.unique = unique;
        memcpy(out.data(), &h, sizeof h);
        if (size)
            memcpy(out.data() + sizeof h, body, size);
        if (write(fd_, out.data(), out.size()) < 0 && errno != ENOENT)
            perror("fuse reply");
    }

    void serve()
    {
        std::vector<char> buf(1 << 17);
        for (;;) {
            std::array<pollfd, 2> p{{{fd_, POLLIN, 0}, {stop_, POLLIN, 0}}};
            if (poll(p.data(), p.size(), -1) < 0) {
                if (errno == EINTR)
                    continue;
                return;
            }
            if (p[1].revents)
                return;
            const ssize_t n = read(fd_, buf.data(), buf.size());
            if (n < 0) {
                if (errno == EINTR || errno == EAGAIN || errno == ENOENT)
                    continue;
                return;   // ENODEV: the connection is gone
            }
            if (size_t(n) < sizeof(fuse_in_header))
                continue;
            fuse_in_header h{};
            memcpy(&h, buf.data(), sizeof h);
            if (h.opcode == FUSE_INIT) {
                fuse_init_in in{};
                memcpy(&in, buf.data() + sizeof h, std::min(sizeof in, size_t(n) - sizeof h));
                fuse_init_out out{};
                out.major = FUSE_KERNEL_VERSION;
                out.minor = std::min<uint32_t>(in.minor, FUSE_KERNEL_MINOR_VERSION);
                out.max_readahead = in.max_readahead;
                out.max_background = 16;
                out.congestion_threshold = 12;
                out.max_write = 4096;
                out.time_gran = 1;
                reply(h.unique, 0, &out, sizeof out);
                continue;
            }
            if (h.opcode == FUSE_FORGET || h.opcode == FUSE_BATCH_FORGET || h.opcode == FUSE_INTERRUPT)
                continue;   // nothing is answered to these
            const std::string name = threadName(h.pid);
            if (isWorkerThreadName(name))
                continue;   // never answered: the worker waits for good
            if (!name.empty()) {
                const std::lock_guard<std::mutex> lock(mutex_);
                intruders_.append(QStringLiteral("opcode %1 from '%2'")
                                      .arg(h.opcode)
                                      .arg(QString::fromStdString(name)));
            }
            reply(h.unique, -EIO);
        }
    }

    int fd_ = -1;
    int stop_ = -1;
    bool mounted_ = false;
    QString mountPoint_;
    QString why_;
    std::thread daemon_;
    mutable std::mutex mutex_;
    QStringList intruders_;
};

} // namespace fixture
