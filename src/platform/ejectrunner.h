#pragma once
// Ejecting a camera card. The system runner starts udisksctl or gio with an
// argument list, so a volume name never passes through a shell.

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace Platform {

class EjectRunner {
public:
    virtual ~EjectRunner() = default;

    // Unmounts the volume at the mount point and waits; the tool's exit code,
    // 0 on success.
    virtual int eject(const QString& mountPoint) = 0;
};

// Ejects on a thread of its own and waits for the tool's exit code at most
// patienceMs; nothing when it has not answered by then (a card that stopped
// answering holds the tool), and the tool goes on alone, owning the runner.
std::optional<int> ejectWithin(std::shared_ptr<EjectRunner> runner, const QString& mountPoint,
                               int patienceMs);

struct EjectCommand {
    QString program;      // empty when no tool is available
    QStringList arguments;
};

class ProcessEjectRunner : public EjectRunner {
public:
    // Exit code reported when neither tool is installed, as a shell would.
    static constexpr int kNotFound = 127;
    // Exit code reported when the tool crashed or did not end in time.
    static constexpr int kFailedToRun = 255;

    int eject(const QString& mountPoint) override;

    // udisksctl for a block device, gio for anything else it can reach;
    // findProgram answers a tool's full path or "".
    static EjectCommand command(const QString& mountPoint, const QString& device,
                                const std::function<QString(const QString&)>& findProgram);
};

} // namespace Platform
