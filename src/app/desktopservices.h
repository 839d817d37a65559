#pragma once
// What the application's own commands hand to the desktop: opening a file
// or address with its default application, a plain message box and the
// modal run of a panel. Tests install their own and answer at once.

#include <QString>
#include <QUrl>

#include <functional>

class QDialog;
class QWidget;

class DesktopServices {
public:
    virtual ~DesktopServices() = default;
    // failed runs when the page did not open: now, or later when the
    // desktop's opener gives up.
    virtual void openUrl(const QUrl& url, std::function<void()> failed) = 0;
    virtual void message(QWidget* parent, const QString& text) = 0;
    virtual void runModal(QDialog& dialog) = 0;

    // The installed services; the desktop's own unless a test replaced them.
    static DesktopServices& current();
    // Not owned; nullptr restores the desktop's own.
    static void install(DesktopServices* services);
};
