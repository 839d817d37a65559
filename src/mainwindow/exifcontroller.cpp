/*
 * Provides the Exif command: the action made in the constructor calls SelFileExifGPS with the
 * model's current index. SetBtnStatGPS stores the selected file's GPS position in three fields
 * that the accessors read.
 */
#include "mainwindow/exifcontroller.h"

#include "app/commandbinding.h"
#include "browser/thumblistmodel.h"
#include "exif/gpsposition.h"
#include "exifwindow/exifwindowopener.h"

#include <QAction>

ExifController::ExifController(ThumbListModel& model, QWidget& window, QObject* parent)
    : QObject(parent), model_(model), window_(window)
{
    // No menu item: the toolbar and the contextual menu show this action.
    exifInfo_ = Commands::create(QString(), this, &window_,
                                 [this] { SelFileExifGPS(model_.currentIndex()); });
    exifInfo_->setText(QStringLiteral("Exif情報"));
    exifInfo_->setObjectName(QStringLiteral("ExifInfo"));
    // Starts disabled; this class never enables it.
    exifInfo_->setEnabled(false);
}

void ExifController::SelFileExifGPS(int index)
{
    // The worker owns the item list while a job runs.
    if (model_.selectionState() == 0 || model_.locked())
        return;
    // A stale index gives a null item, and the opener then gets an empty path.
    const ItemRecord* item = model_.item(index);
    ExifWindowOpener::open(&window_, item ? item->path : QString());
}

bool ExifController::SetBtnStatGPS(int flag)
{
    if (flag == 0 || model_.selectionState() != 1)
        return false;
    const auto position = gpsPositionOf(model_.currentPath());
    if (!position)
        return false;
    // The fields are written only on success, so the accessors keep the last position found.
    pLatitude = position->latitude;
    pLongitude = position->longitude;
    pGPSname = position->name;
    return true;
}
