#include "platform/desktopopener.h"

#include <QByteArray>
#include <QDesktopServices>
#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>

#include <cerrno>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace Platform {

namespace {

// Reaps the opener when it ends and reports a failed exit. Watched through a
// pidfd so the GUI thread never waits; without one (an old kernel) the exit
// cannot be seen and the start alone counts.
void watchExit(pid_t pid, std::function<void()> failed)
{
    const int fd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
    if (fd < 0)
        return;
    auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read);
    QObject::connect(notifier, &QSocketNotifier::activated, notifier,
                     [notifier, fd, pid, failed = std::move(failed)] {
                         notifier->setEnabled(false);
                         int status = 0;
                         pid_t reaped;
                         do
                             reaped = ::waitpid(pid, &status, WNOHANG);
                         while (reaped < 0 && errno == EINTR);
                         notifier->deleteLater();
                         ::close(fd);
                         if (reaped == pid && !(WIFEXITED(status) && WEXITSTATUS(status) == 0))
                             failed();
                     });
}

} // namespace

void openWithDesktop(const QUrl& url, std::function<void()> failed)
{
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) {
        // Another desktop's own opener (kde-open, a portal) may still take it.
        if (!QDesktopServices::openUrl(url))
            failed();
        return;
    }
    // An argument list, never a shell line: a file name is only a name.
    QByteArray program = QFile::encodeName(opener);
    QByteArray target = url.isLocalFile() ? QFile::encodeName(url.toLocalFile()) : url.toEncoded();
    char* argv[] = {program.data(), target.data(), nullptr};
    pid_t pid = 0;
    if (::posix_spawn(&pid, program.constData(), nullptr, nullptr, argv, environ) != 0) {
        failed();
        return;
    }
    watchExit(pid, std::move(failed));
}

} // namespace Platform
