#pragma once
// Export of the grid's thumbnails to files: the current or selected items in
// Exif form (the embedded thumbnail as stored), as JPEG files of the shown
// picture, or in a picture format the user picks; and every item into one
// folder on the worker. No file of the grid's pictures is ever written.

#include "core/itemrecord.h"
#include "exif/thumbsaveasker.h"

#include <QString>
#include <memory>

class ExportAllJob;
struct ExportAllResult;
class QWidget;

// The dialogs of the export, answered directly by tests.
class ThumbExportUi {
public:
    virtual ~ThumbExportUi() = default;
    // Save dialogs; each asks the user itself before replacing a file.
    // An empty answer means cancelled.
    virtual QString askExifPath(const QString& suggestedName, ThumbSaveAsker::Kind kind) = 0;
    virtual QString askJpegPath(const QString& suggestedName) = 0;
    // Name, place and format (by the name's extension) of a picture file.
    virtual QString askPicturePath(const QString& suggestedName) = 0;
    virtual QString askFolder() = 0;
};

class DialogThumbExportUi : public ThumbExportUi {
public:
    explicit DialogThumbExportUi(QWidget* parent) : parent_(parent) {}
    QString askExifPath(const QString& suggestedName, ThumbSaveAsker::Kind kind) override;
    QString askJpegPath(const QString& suggestedName) override;
    QString askPicturePath(const QString& suggestedName) override;
    QString askFolder() override;

private:
    QWidget* parent_;
};

class ThumbExport {
public:
    enum Mode { ExifForm = 0, Jpeg = 1, SaveAs = 2 };

    ThumbExport(QWidget* parent, ThumbExportUi& ui) : parent_(parent), ui_(ui) {}

    // By the selection: the current item, every selected item, or nothing.
    void ExportThumbNail(int mode, const ItemList& items, const SelectionState& selection);
    void ExportThumbNailSel(int mode, const ItemList& items);
    void ExportThumbNail2(const ItemList& items, int idx, int mode);

    // Asks for the destination folder; the job to run, or nothing.
    std::unique_ptr<ExportAllJob> ExportThumbNailAll(const ItemList& items);
    // Tells the user about files that could not be written.
    static void reportFinished(const ExportAllResult& result, QWidget* parent);

private:
    bool confirmExifForm(const ItemRecord& item) const;
    void exportExifForm(const ItemList& items, const ItemRecord& item);
    void exportPicture(const ItemList& items, const ItemRecord& item, int mode);

    QWidget* parent_;
    ThumbExportUi& ui_;
};
