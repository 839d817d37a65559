#include "app/app.h"

#include "app/conversions.h"
#include "app/globals.h"
#include "app/picturetypes.h"
#include "app/thumbextraction.h"

#include <QFileDialog>

void App::TNextract(const QString& folder)
{
    QWidget* parent = mainWindow();
    ThumbExtraction::run(
        folder, PictureTypeMatcher::fromPreferences(),
        Globals::gConvIB(gPref[prefExifRotate], true),
        [parent] { return QFileDialog::getExistingDirectory(parent); }, parent);
}
