#pragma once
// Counts how often a folder is opened for listing while the object lives,
// seen by the kernel (inotify), so a test can tell that code lists a folder
// once and not again for every file it looks at. Opens of the files inside
// the folder are not counted.

#include <QFile>
#include <QString>

#include <cerrno>
#include <sys/inotify.h>
#include <unistd.h>

namespace fixture {

class FolderListings {
public:
    explicit FolderListings(const QString& folder)
        : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (fd_ >= 0)
            // Closes are watched too, though not counted: the kernel merges
            // an event into an identical one just before it, and two listings
            // one after the other would count as one.
            watch_ = ::inotify_add_watch(fd_, QFile::encodeName(folder).constData(),
                                         IN_OPEN | IN_CLOSE_NOWRITE);
    }
    ~FolderListings()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FolderListings(const FolderListings&) = delete;
    FolderListings& operator=(const FolderListings&) = delete;

    bool watching() const { return watch_ >= 0; }

    // The folder's own opens since the last call.
    int count()
    {
        int opens = 0;
        alignas(inotify_event) char buffer[64 * 1024];
        for (;;) {
            const ssize_t n = ::read(fd_, buffer, sizeof buffer);
            if (n <= 0)
                return opens;
            for (ssize_t p = 0; p < n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(buffer + p);
                // The folder itself comes without a name; its entries with theirs.
                if ((e->mask & IN_OPEN) && e->len == 0)
                    ++opens;
                p += ssize_t(sizeof(inotify_event)) + e->len;
            }
        }
    }

private:
    int fd_;
    int watch_ = -1;
};

} // namespace fixture
