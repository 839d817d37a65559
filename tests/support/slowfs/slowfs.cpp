// A pass-through file system for tests, read-only, over a source folder:
// opening a file whose name starts with a given prefix first waits a given
// time, as on a share where every picture takes seconds to open. Everything
// else answers at once.
//
//   kovara-slowfs SOURCE MOUNTPOINT DELAY_MS PREFIX
//
// Runs in the foreground until unmounted or terminated.
#define FUSE_USE_VERSION 31

#include <fuse.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

std::string gSource;
std::string gPrefix;
int gDelayMs = 0;

std::string real(const char* path)
{
    return gSource + path;
}

int slowGetattr(const char* path, struct stat* st, fuse_file_info*)
{
    return lstat(real(path).c_str(), st) == 0 ? 0 : -errno;
}

int slowReadlink(const char* path, char* buf, size_t size)
{
    const ssize_t n = readlink(real(path).c_str(), buf, size - 1);
    if (n < 0)
        return -errno;
    buf[n] = '\0';
    return 0;
}

int slowReaddir(const char* path, void* buf, fuse_fill_dir_t fill, off_t, fuse_file_info*, fuse_readdir_flags)
{
    DIR* dir = opendir(real(path).c_str());
    if (!dir)
        return -errno;
    while (const dirent* e = readdir(dir)) {
        struct stat st {};
        st.st_ino = e->d_ino;
        st.st_mode = static_cast<mode_t>(DTTOIF(e->d_type));
        if (fill(buf, e->d_name, &st, 0, static_cast<fuse_fill_dir_flags>(0)) != 0)
            break;
    }
    closedir(dir);
    return 0;
}

int slowOpen(const char* path, fuse_file_info* fi)
{
    if ((fi->flags & O_ACCMODE) != O_RDONLY)
        return -EROFS;
    const char* name = std::strrchr(path, '/');
    name = name ? name + 1 : path;
    if (!gPrefix.empty() && std::strncmp(name, gPrefix.c_str(), gPrefix.size()) == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(gDelayMs));
    const int fd = open(real(path).c_str(), O_RDONLY);
    if (fd < 0)
        return -errno;
    fi->fh = static_cast<uint64_t>(fd);
    return 0;
}

int slowRead(const char*, char* buf, size_t size, off_t offset, fuse_file_info* fi)
{
    const ssize_t n = pread(static_cast<int>(fi->fh), buf, size, offset);
    return n < 0 ? -errno : static_cast<int>(n);
}

int slowRelease(const char*, fuse_file_info* fi)
{
    close(static_cast<int>(fi->fh));
    return 0;
}

void* slowInit(fuse_conn_info*, fuse_config* cfg)
{
    // Every call reaches the daemon: nothing is cached in the kernel.
    cfg->entry_timeout = 0;
    cfg->attr_timeout = 0;
    cfg->negative_timeout = 0;
    cfg->direct_io = 1;
    return nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s SOURCE MOUNTPOINT DELAY_MS PREFIX\n", argv[0]);
        return 2;
    }
    gSource = argv[1];
    gDelayMs = std::atoi(argv[3]);
    gPrefix = argv[4];
    fuse_operations ops {};
    ops.getattr = slowGetattr;
    ops.readlink = slowReadlink;
    ops.readdir = slowReaddir;
    ops.open = slowOpen;
    ops.read = slowRead;
    ops.release = slowRelease;
    ops.init = slowInit;
    char* args[] = {argv[0], const_cast<char*>("-f"), const_cast<char*>("-o"),
                    const_cast<char*>("ro,fsname=kovara-slowfs"), argv[2], nullptr};
    return fuse_main(5, args, &ops, nullptr);
}
