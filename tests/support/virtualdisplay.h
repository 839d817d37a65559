#pragma once
// A virtual X display (Xvfb) of the fixture's own, for tests that drive the
// real application with real key presses (xdotool). The first free display
// number from 120 up is taken; skipReason() says why none could be had.

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QThread>

#include <memory>

namespace fixture {

class VirtualDisplay {
public:
    VirtualDisplay()
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty()) {
            why_ = QStringLiteral("Xvfb is not installed");
            return;
        }
        // Tests running side by side may race for a number: a server that
        // finds its number taken ends, and the next one is tried.
        for (int n = 120; n < 200; ++n) {
            if (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n))
                || QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
                continue;
            auto server = std::make_unique<QProcess>();
            server->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            server->setStandardOutputFile(QProcess::nullDevice());
            server->start(xvfb, {QStringLiteral(":%1").arg(n), QStringLiteral("-screen"), QStringLiteral("0"),
                                 QStringLiteral("1280x900x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
            if (!server->waitForStarted(5000))
                continue;
            const QDeadlineTimer deadline(10000);
            while (!deadline.hasExpired() && server->state() == QProcess::Running
                   && !QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)))
                QThread::msleep(20);
            if (server->state() == QProcess::Running
                && QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n))) {
                server_ = std::move(server);
                display_ = QStringLiteral(":%1").arg(n);
                return;
            }
            server->kill();
            server->waitForFinished(2000);
        }
        why_ = QStringLiteral("no X display number could be had for Xvfb");
    }
    ~VirtualDisplay()
    {
        if (server_) {
            server_->terminate();
            if (!server_->waitForFinished(3000)) {
                server_->kill();
                server_->waitForFinished(2000);
            }
        }
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    bool running() const { return server_ != nullptr; }
    QString skipReason() const { return why_; }
    // ":N", for DISPLAY.
    QString name() const { return display_; }

private:
    std::unique_ptr<QProcess> server_;
    QString display_;
    QString why_;
};

} // namespace fixture
