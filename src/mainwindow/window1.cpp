#include "mainwindow/window1.h"

#include "app/app.h"

#include <QCloseEvent>

namespace {
Window1* gWindow1 = nullptr;
}

Window1::Window1(QWidget* parent) : QMainWindow(parent)
{
    gWindow1 = this;
    setWindowTitle(QStringLiteral("Kovara mini"));
    resize(725, 524);
    setMinimumSize(725, 524);
    if (App* app = App::instance())
        app->setMainWindow(this);
}

Window1::~Window1()
{
    if (gWindow1 == this)
        gWindow1 = nullptr;
}

Window1* Window1::instance()
{
    if (!gWindow1)
        new Window1();   // owned by itself: deleted on close (WA_DeleteOnClose)
    return gWindow1;
}

void Window1::closeEvent(QCloseEvent* event)
{
    if (App* app = App::instance())
        app->CloseApp();
    event->accept();
}
