#include "app/app.h"
#include "mainwindow/window1.h"

#include <QFont>

int main(int argc, char** argv)
{
    App app(argc, argv);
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
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return app.exec();
}
