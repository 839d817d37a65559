#pragma once
// The print settings sheet's paper preview: the paper on a grey ground with
// two light arrows, the print area, the selected picture where the engine
// prints it and the red frame of the printable area. It paints from the
// pure preview geometry in logical pixels, so it holds on dense screens.

#include "print/printplacement.h"

#include <QWidget>

class PreviewPicture;

class PrintPreviewCanvas : public QWidget {
    Q_OBJECT
public:
    explicit PrintPreviewCanvas(QWidget* parent = nullptr);

    void setPage(const PrintPlacement::PageGeometry& page);
    void setArea(QSize areaPoints);
    // The picture to show (not owned), or nullptr when no row is selected.
    void setPicture(PreviewPicture* picture);
    void setShowFrame(bool show);

    PreviewPicture* picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PrintPlacement::PageGeometry page_;
    QSize area_;
    PreviewPicture* picture_ = nullptr;
    bool showFrame_ = true;
};
