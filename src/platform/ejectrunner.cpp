#include "platform/ejectrunner.h"

#include "platform/mounttable.h"

#include <QProcess>
#include <QStandardPaths>

namespace Platform {

EjectCommand ProcessEjectRunner::command(const QString& mountPoint, const QString& device,
                                         const std::function<QString(const QString&)>& findProgram)
{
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
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : kFailedToRun;
}

} // namespace Platform
