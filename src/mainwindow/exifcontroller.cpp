#include "mainwindow/exifcontroller.h"

#include "app/commandbinding.h"
#include "browser/thumblistmodel.h"

#include <QAction>

ExifController::ExifController(ThumbListModel& model, QWidget& window, QObject* parent)
    : QObject(parent), model_(model), window_(window)
{
    // No menu item: the toolbar and the contextual menu show this action.
    exifInfo_ = Commands::create(QString(), this, &window_,
                                 [this] { SelFileExifGPS(model_.currentIndex()); });
    exifInfo_->setText(QStringLiteral("Exif情報"));
    exifInfo_->setObjectName(QStringLiteral("ExifInfo"));
    exifInfo_->setEnabled(false);
}

void ExifController::SelFileExifGPS(int index)
{
    if (model_.selectionState() == 0 || !model_.item(index))
        return;
    emit exifWindowRequested(index);
}
