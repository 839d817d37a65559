#pragma once
// Exif information as the main window reaches it.
//
// Owns the command "Exif情報": one action, shown by the toolbar (tag 604)
// and the grid's contextual menu; enabled while exactly one item is
// selected. Every way of opening the Exif window passes the current item's
// index to SelFileExifGPS.
//
// SelFileExifGPS returns at once when nothing is selected or a job runs;
// otherwise it opens the Exif window for the item at the index
// (ExifWindowOpener: the caution alert instead when the file holds no Exif
// data or the index names no item any more).
// SetBtnStatGPS reads the selected item's GPS position for the map command.

#include <QObject>
#include <QString>

class QAction;
class QWidget;
class ThumbListModel;

class ExifController : public QObject {
    Q_OBJECT
public:
    // The window opens over window and reads the items of model.
    ExifController(ThumbListModel& model, QWidget& window, QObject* parent = nullptr);

    QAction* exifInfoAction() const { return exifInfo_; }
    ThumbListModel& model() const { return model_; }
    QWidget& window() const { return window_; }

    // Opens the Exif information window for the item at index.
    void SelFileExifGPS(int index);

    // Reads the GPS position of the one selected item; false, with nothing
    // changed, when flag is 0, not exactly one item is selected or the file
    // has no position.
    bool SetBtnStatGPS(int flag);
    double latitude() const { return pLatitude; }
    double longitude() const { return pLongitude; }
    QString gpsName() const { return pGPSname; }

private:
    ThumbListModel& model_;
    QWidget& window_;
    QAction* exifInfo_ = nullptr;
    // The last position SetBtnStatGPS found.
    double pLatitude = 0;
    double pLongitude = 0;
    QString pGPSname;
};
