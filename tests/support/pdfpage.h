#pragma once
// Measures printed PDFs with poppler's command-line tools.

#include <QImage>
#include <QSize>
#include <QRectF>
#include <QString>

namespace PdfPage {

// A plain dark picture written as a JPEG without Exif: on white paper its
// printed edges are what inkBounds finds. False when it cannot be written.
bool writeDarkJpeg(const QString& path, QSize size);

// Pages in the file (pdfinfo); -1 when it cannot be read.
int count(const QString& pdf);

// The first page rendered at the given dots per inch (pdftoppm).
QImage render(const QString& pdf, int dpi);

// The bounds of everything darker than light grey on the first page, in
// points from the paper's top-left corner.
QRectF inkBounds(const QString& pdf);

} // namespace PdfPage
