/*
 * Runs a card eject on a loose thread that the caller waits on for a bounded time, and supplies
 * the runner that picks and starts a system tool. ejectWithin shares an Outcome with the thread
 * through a shared_ptr, so a late answer still writes to live memory after the caller has stopped
 * waiting. ProcessEjectRunner::eject looks up the device in the live mount table, asks command for
 * a tool and waits on it with time limits.
 */
#include "platform/ejectrunner.h"

#include "platform/loosethreads.h"
#include "platform/mounttable.h"

#include <QProcess>
#include <QStandardPaths>

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace Platform {

std::optional<int> ejectWithin(std::shared_ptr<EjectRunner> runner, const QString& mountPoint,
                               int patienceMs)
{
    struct Outcome {
        std::mutex mutex;
        std::condition_variable ended;
        std::optional<int> code;
    };
    auto outcome = std::make_shared<Outcome>();
    const LooseThreads::Id id = LooseThreads::start("card eject", [runner, mountPoint, outcome] {
        // An exception from the runner leaves kFailedToRun, so the code is still set and the
        // waiter is woken.
        int code = ProcessEjectRunner::kFailedToRun;
        try {
            code = runner->eject(mountPoint);
        } catch (...) {
        }
        const std::lock_guard<std::mutex> lock(outcome->mutex);
        outcome->code = code;
        outcome->ended.notify_all();
    });
    // During shutdown no eject runs and there is no answer; any other 0 means no thread, so the
    // eject runs here and this call waits for it whatever patienceMs is.
    if (id == 0) {
        if (LooseThreads::ending())
            return std::nullopt;
        return runner->eject(mountPoint);   // no thread to be had: wait as ever
    }
    std::unique_lock<std::mutex> lock(outcome->mutex);
    // The predicate covers a notify sent before the wait began and spurious wake-ups; on timeout
    // code is still empty and nullopt is returned.
    outcome->ended.wait_for(lock, std::chrono::milliseconds(patienceMs),
                            [&] { return outcome->code.has_value(); });
    return outcome->code;
}

EjectCommand ProcessEjectRunner::command(const QString& mountPoint, const QString& device,
                                         const std::function<QString(const QString&)>& findProgram)
{
    // udisksctl is tried only for a /dev/ device; any other source, or a missing udisksctl, falls
    // through to gio, which is given the mount point.
    if (device.startsWith(QLatin1String("/dev/"))) {
        const QString udisks = findProgram(QStringLiteral("udisksctl"));
        if (!udisks.isEmpty())
            return {udisks, {QStringLiteral("unmount"), QStringLiteral("--block-device"), device}};
    }
    const QString gio = findProgram(QStringLiteral("gio"));
    if (!gio.isEmpty())
        return {gio, {QStringLiteral("mount"), QStringLiteral("--eject"), mountPoint}};
    return {};
}

int ProcessEjectRunner::eject(const QString& mountPoint)
{
    const QString device = deviceForMountPoint(readSystemTable(), mountPoint);
    const EjectCommand cmd = command(mountPoint, device, [](const QString& name) {
        return QStandardPaths::findExecutable(name);
    });
    if (cmd.program.isEmpty())
        return kNotFound;
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(cmd.program, cmd.arguments);
    // Bounded so that closing the window cannot hang on a stuck device.
    if (!p.waitForStarted(5000))
        return kNotFound;
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished(1000);
        return kFailedToRun;
    }
    // A crash ends as kFailedToRun instead of an exit code that means nothing.
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : kFailedToRun;
}

} // namespace Platform
