#include "app/app.h"
#include "app/appwindows.h"
#include "core/filetypes.h"
#include "mainwindow/window1.h"
#include "platform/loosethreads.h"

#include <QTimer>

#include <chrono>

int main(int argc, char** argv)
{
    FileTypes::_Initialize();
    App app(argc, argv);
    appwindows::setMainWindowFactory([] { return Window1::instance(); });

    // The preferences must be loaded before the main window opens: it reads
    // them as it builds itself.
    app.Event_Open();

    Window1* window = Window1::instance();
    window->show();

    // Folders given on the command line are the documents opened on the
    // application: their thumbnails are extracted, then the application quits.
    const QStringList documents = app.arguments().mid(1);
    if (!documents.isEmpty())
        QTimer::singleShot(0, &app, [&app, documents] { app.openDocuments(documents); });

    const int status = app.exec();
    // The settings are written. Work left behind on a slow share or a card
    // (a listing, a load) gets a moment to stop; if it is still stuck, the
    // process leaves without running static destructors under it.
    return Platform::LooseThreads::finish(status, std::chrono::milliseconds(300));
}
