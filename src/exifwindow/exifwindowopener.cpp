/*
 * An empty path skips GetExif, and the reader's ret alone decides between the caution alert and a
 * stack-allocated window filled from the reader.
 */
#include "exifwindow/exifwindowopener.h"

#include "app/cautionalert.h"
#include "exif/exifgps.h"
#include "exifwindow/exifinfogps.h"

#include <QFileInfo>

namespace ExifWindowOpener {

void open(QWidget* parent, const QString& path)
{
    exifGPS reader;
    if (!path.isEmpty()) {
        reader.fitem = path;
        reader.GetExif();
    }
    if (!reader.ret) {
        Globals::gCautionDlg1(parent, kNoExifMessage.toString(), QString());
        return;
    }
    ExifInfoGPS window(parent);
    window.setFileName(QFileInfo(path).fileName());
    window.setPages(ExifTabs::pagesOf(reader));
    window.ShowModal();
}

} // namespace ExifWindowOpener
