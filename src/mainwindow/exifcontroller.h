#pragma once
// Exif information as the main window reaches it.
//
// Owns the command "Exif情報": one action, shown by the toolbar (tag 604)
// and the grid's contextual menu; enabled while exactly one item is
// selected. Every way of opening the Exif window passes the current item's
// index to SelFileExifGPS.
//
// Seam for the Exif window: SelFileExifGPS returns at once when nothing is
// selected or the index names no item; otherwise it emits
// exifWindowRequested with the index. The Exif window, when it joins,
// opens itself there for model().item(index) (a caution alert instead when
// the file holds no Exif data).

#include <QObject>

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

signals:
    void exifWindowRequested(int index);

private:
    ThumbListModel& model_;
    QWidget& window_;
    QAction* exifInfo_ = nullptr;
};
