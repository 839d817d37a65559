/*
 * Supplies the desktop-backed services and lets a test swap them: current returns the installed
 * object when one is set, otherwise a file-scope system instance.
 */
#include "app/desktopservices.h"

#include "platform/desktopopener.h"

#include <QDialog>
#include <QMessageBox>

namespace {
class SystemDesktopServices : public DesktopServices {
public:
    void openUrl(const QUrl& url, std::function<void()> failed) override
    {
        Platform::openWithDesktop(url, std::move(failed));
    }

    void message(QWidget* parent, const QString& text) override
    {
        QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok, parent);
        // Plain text stops markup-like characters in the message from being interpreted.
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }

    void runModal(QDialog& dialog) override
    {
        // Application modality blocks every window while exec runs its own event loop.
        dialog.setWindowModality(Qt::ApplicationModal);
        dialog.exec();
    }
};

SystemDesktopServices gSystem;
DesktopServices* gInstalled = nullptr;
} // namespace

DesktopServices& DesktopServices::current()
{
    return gInstalled ? *gInstalled : gSystem;
}

void DesktopServices::install(DesktopServices* services)
{
    gInstalled = services;
}
