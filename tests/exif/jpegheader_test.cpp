// The frame size read from a JPEG header without decoding.
#include "exif/jpegheader.h"
#include "support/jpegwriter.h"

#include <QBuffer>
#include <QImageWriter>

#include <gtest/gtest.h>

namespace {

// Encodes picture in memory with Qt's JPEG writer, giving real encoder output. progressive selects
// a progressive scan instead of a baseline one.
QByteArray written(const QImage& picture, bool progressive)
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(progressive);
    writer.write(picture);
    return out;
}

// SOI, then a frame header of the given marker, precision, size and
// component count, then EOI.
QByteArray frame(quint8 marker, int precision, int w, int h, int components)
{
    QByteArray b("\xFF\xD8\xFF", 3);
    b.append(char(marker));
    // The length counts itself (2 bytes), the precision (1), the height and width (2 each) and the
    // component count (1), which makes 8, plus 3 bytes per component. For example, 3 components
    // give 17.
    const int len = 8 + 3 * components;
    b.append(char(len >> 8)).append(char(len & 0xFF)).append(char(precision));
    // Height comes before width, each written as two big-endian bytes.
    b.append(char(h >> 8)).append(char(h & 0xFF)).append(char(w >> 8)).append(char(w & 0xFF));
    b.append(char(components));
    for (int c = 0; c < components; ++c)
        b.append(char(c + 1)).append('\x11').append('\0');
    return b.append("\xFF\xD9", 2);
}

} // namespace

// Real encoder output gives its stored size, and so do hand-built frames that use SOF markers C1
// and C9, four components, or an extra 0xFF fill byte before the marker.
TEST(JpegFrameSize, ReadsWhatQtsDecoderWouldMake)
{
    const QImage colour = fixture::testPattern(QSize(160, 120));
    const QImage grey = colour.convertToFormat(QImage::Format_Grayscale8);
    struct Case { const char* what; QByteArray jpeg; QSize size; };
    const Case cases[] = {
        {"baseline colour", written(colour, false), {160, 120}},
        {"progressive", written(colour, true), {160, 120}},
        {"grey", written(grey, false), {160, 120}},
        {"extended sequential", frame(0xC1, 8, 300, 200, 3), {300, 200}},
        {"arithmetic", frame(0xC9, 8, 7, 9, 1), {7, 9}},
        {"CMYK", frame(0xC0, 8, 64, 48, 4), {64, 48}},
        {"fill bytes before the frame", QByteArray("\xFF\xD8\xFF\xFF", 4) + frame(0xC0, 8, 10, 20, 1).mid(3), {10, 20}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(jpegFrameSize(c.jpeg), c.size) << c.what;
}

TEST(JpegFrameSize, RefusesWhatHasNoUsableFrame)
{
    // A scan marker comes before any frame header, so the valid frame placed after it must not be
    // used.
    QByteArray scanFirst("\xFF\xD8\xFF\xDA\x00\x02", 6);
    scanFirst += frame(0xC0, 8, 16, 16, 1).mid(2);
    QByteArray shortLength = frame(0xC0, 8, 16, 16, 1);
    // Byte 5 is the low byte of the frame length. Setting it to 1 states a length shorter than the
    // length field itself.
    shortLength[5] = 1;
    const QByteArray cases[] = {
        {},
        QByteArray("\xFF\xD8", 2),
        QByteArray("not a jpeg at all"),
        frame(0xC3, 8, 16, 16, 1),    // lossless
        frame(0xC0, 12, 16, 16, 1),   // 12-bit samples
        frame(0xC0, 8, 16, 0, 1),     // height left to a DNL marker
        frame(0xC0, 8, 0, 16, 1),
        frame(0xC0, 8, 16, 16, 2),
        scanFirst,
        shortLength,
        QByteArray("\xFF\xD8\xFF\xE0\xFF\xFF", 6),   // a segment running past the end
    };
    // Every input must give an invalid QSize: empty data, SOI alone, non-JPEG text, a lossless
    // marker, 12-bit samples, a zero width or height, two components, a scan before the frame, a
    // bad length or a segment overrunning the data.
    for (const QByteArray& c : cases)
        EXPECT_FALSE(jpegFrameSize(c).isValid()) << c.toHex().toStdString();
}

TEST(JpegFrameSize, EveryCutOfAHeaderIsSafe)
{
    const QByteArray jpeg = written(fixture::testPattern(QSize(33, 17)), false);
    // Every prefix of a real file must give either no size or the full 33×17, never a partial or
    // wrong size.
    for (qsizetype n = 0; n <= jpeg.size(); ++n) {
        const QSize s = jpegFrameSize(jpeg.left(n));
        EXPECT_TRUE(!s.isValid() || s == QSize(33, 17)) << n;
    }
}
