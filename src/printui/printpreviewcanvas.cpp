/*
 * Paints the preview in layers, each covering the ones before it: grey ground, white paper,
 * arrows, print area, picture, then the red frame. Each setter only stores its value and schedules
 * a repaint; every rectangle comes from PrintPreview, computed from the current widget size, so
 * resizing needs no extra step.
 */
#include "printui/printpreviewcanvas.h"

#include "print/previewpicture.h"
#include "print/printpreview.h"

#include <QPainter>

PrintPreviewCanvas::PrintPreviewCanvas(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    // The first fill covers the whole widget, so Qt need not clear the background before painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PrintPreviewCanvas::setPage(const PrintPlacement::PageGeometry& page)
{
    page_ = page;
    update();
}

void PrintPreviewCanvas::setArea(QSize areaPoints)
{
    area_ = areaPoints;
    update();
}

void PrintPreviewCanvas::setPicture(PreviewPicture* picture)
{
    picture_ = picture;
    update();
}

void PrintPreviewCanvas::setShowFrame(bool show)
{
    showFrame_ = show;
    update();
}

void PrintPreviewCanvas::paintEvent(QPaintEvent*)
{
    const QSize canvas = size();
    QPainter p(this);
    p.fillRect(rect(), QColor(128, 128, 128));
    p.fillRect(PrintPreview::paperRect(canvas, page_), QColor(255, 255, 255));

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 235, 235));
    for (const PrintPreview::Arrow& arrow : PrintPreview::arrows(canvas)) {
        p.drawRect(arrow.shaft);
        p.drawPolygon(arrow.head);
    }

    // The area is skipped when areaDrawn says it is not to be shown for this page.
    if (PrintPreview::areaDrawn(page_, area_))
        p.fillRect(PrintPreview::areaRect(canvas, page_, area_), QColor(240, 240, 240));

    // The picture is not owned and may still be loading or have failed; only a ready one is drawn.
    if (picture_ && picture_->isReady()) {
        const PrintPreview::PicturePlacement place =
            PrintPreview::placePicture(canvas, page_, area_, picture_->size());
        if (!place.shown.isEmpty()) {
            // Scaled once to the device pixels it covers, then drawn 1:1.
            p.drawImage(place.shown.topLeft(),
                        picture_->scaledPart(place.source, place.shown.size(), devicePixelRatioF()));
        }
    }

    if (showFrame_) {
        const QRect frame = PrintPreview::frameRect(canvas, page_);
        if (!frame.isEmpty()) {
            // A one-pixel outline whose outer edge covers exactly the frame.
            p.setPen(QPen(QColor(255, 0, 0), 0));
            p.setBrush(Qt::NoBrush);
            p.drawRect(frame.adjusted(0, 0, -1, -1));
        }
    }
}
