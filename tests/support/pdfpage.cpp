/*
 * Helps print tests measure PDFs by running poppler's pdfinfo and pdftoppm as child processes.
 * count parses the page total from pdfinfo's output, and render rasterizes the first page to a PNG
 * in a temporary folder. inkBounds scans that raster for dark pixels and converts the box back to
 * points, and writeDarkJpeg makes the picture whose printed edges it finds.
 */
#include "support/pdfpage.h"

#include "support/jpegwriter.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace PdfPage {

namespace {

// At this resolution one pixel is 72/144 = 0.5 point.
constexpr int kDpi = 144;

} // namespace

bool writeDarkJpeg(const QString& path, QSize size)
{
    QImage dark(size, QImage::Format_RGB32);
    dark.fill(QColor(30, 30, 30));
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(fixture::encodeJpeg(dark, 90)) > 0;
}

int count(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    // Waits up to 30 seconds; a timeout, a failed start or a non-zero exit gives -1.
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return -1;
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                       .match(QString::fromUtf8(p.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QImage render(const QString& pdf, int dpi)
{
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("page"));
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi),
                                         QStringLiteral("-f"), QStringLiteral("1"),
                                         QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf, base});
    // -singlefile names the output base plus .png with no page suffix, and that is the file read
    // back before dir removes the folder.
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    return QImage(base + QStringLiteral(".png"));
}

QRectF inkBounds(const QString& pdf)
{
    const QImage page = render(pdf, kDpi).convertToFormat(QImage::Format_RGB32);
    int left = page.width(), top = page.height(), right = -1, bottom = -1;
    for (int y = 0; y < page.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(page.constScanLine(y));
        for (int x = 0; x < page.width(); ++x) {
            // Gray below 160 counts as ink; right stays -1 when nothing is dark, and also when
            // rendering failed.
            if (qGray(line[x]) < 160) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0)
        return {};
    const double scale = 72.0 / kDpi;
    // The +1 covers the last pixel: columns 10 to 19 are 10 pixels wide, which is 5 points.
    return QRectF(left * scale, top * scale, (right + 1 - left) * scale, (bottom + 1 - top) * scale);
}

} // namespace PdfPage
