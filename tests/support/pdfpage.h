#pragma once
// Measures printed PDFs with poppler's command-line tools.

#include <QImage>
#include <QRectF>
#include <QString>

namespace PdfPage {

// Pages in the file (pdfinfo); -1 when it cannot be read.
int count(const QString& pdf);

// The first page rendered at the given dots per inch (pdftoppm).
QImage render(const QString& pdf, int dpi);

// The bounds of everything darker than light grey on the first page, in
// points from the paper's top-left corner.
QRectF inkBounds(const QString& pdf);

} // namespace PdfPage
