// The Exif information window and the GPS position of the current item.
#include "mainwindow/window1.h"

#include "browser/thumbgrid.h"
#include "exif/gpsposition.h"
#include "exifwindow/exifwindowopener.h"

namespace {

// The item's path, empty for an index that names no item any more.
QString pathAt(const ThumbGrid& grid, int index)
{
    const ItemList& items = grid.items();
    return index >= 0 && size_t(index) < items.size() ? items[size_t(index)].path : QString();
}

} // namespace

void Window1::SelFileExifGPS(int index)
{
    const ThumbGrid* g = grid();
    if (!g || g->pCidxFlg() == 0 || g->jobRunning())
        return;
    ExifWindowOpener::open(this, pathAt(*g, index));
}

bool Window1::SetBtnStatGPS(int flag)
{
    const ThumbGrid* g = grid();
    if (flag == 0 || !g || g->pCidxFlg() != 1)
        return false;
    const auto position = gpsPositionOf(pathAt(*g, g->pCidx()));
    if (!position)
        return false;
    pLatitude = position->latitude;
    pLongitude = position->longitude;
    pGPSname = position->name;
    return true;
}
