#pragma once
// An export that is answered only with a destination folder: the
// export-all commands ask for nothing else.

#include "mainwindow/thumbexport.h"

#include <QString>

#include <utility>

class FolderExportUi : public ThumbExportUi {
public:
    explicit FolderExportUi(QString folder) : folder_(std::move(folder)) {}
    QString askExifPath(const QString&, ThumbSaveAsker::Kind) override { return {}; }
    QString askJpegPath(const QString&) override { return {}; }
    QString askPicturePath(const QString&) override { return {}; }
    QString askFolder() override { return folder_; }

private:
    QString folder_;
};
