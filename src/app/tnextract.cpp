/*
 * Runs thumbnail extraction for a folder with the preferred picture types and the orientation
 * setting, choosing the destination in a folder dialog under the main window.
 */
#include "app/app.h"

#include "core/conversions.h"
#include "core/globals.h"
#include "core/picturetypes.h"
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
