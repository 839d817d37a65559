#include "app/desktopservices.h"

#include <QDesktopServices>
#include <QDialog>
#include <QMessageBox>

namespace {
class SystemDesktopServices : public DesktopServices {
public:
    bool openUrl(const QUrl& url) override { return QDesktopServices::openUrl(url); }

    void message(QWidget* parent, const QString& text) override
    {
        QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok, parent);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }

    void runModal(QDialog& dialog) override
    {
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
