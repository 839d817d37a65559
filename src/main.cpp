#include "app/app.h"
#include "app/appwindows.h"
#include "mainwindow/window1.h"

#include <QFont>

int main(int argc, char** argv)
{
    App app(argc, argv);
    appwindows::setMainWindowFactory([] { return Window1::instance(); });
    app.Event_Open();

    // Folders given on the command line are handled like documents dropped
    // on the application icon: extract their thumbnails, then quit.
    const QStringList args = app.arguments().mid(1);
    if (!args.isEmpty()) {
        for (const QString& path : args)
            app.Event_OpenDocument(path);
        return 0;
    }

    Window1* window = Window1::instance();
    window->show();
    return app.exec();
}
