#pragma once
// Writer of JPEG files with Exif data, for tests, fuzz seeds and benchmarks.
//
// A file is described by a JpegSpec and made by makeJpeg():
//
//   SOI, [APP0 (JFIF)], APP1 "Exif\0\0" + TIFF structure, main image
//
// The TIFF structure holds IFD0, then the Exif sub-directory, the GPS
// directory and IFD1 (each written only when it has entries), then the
// thumbnail. Values too long for an entry's four-byte field are laid out
// after their directory; all numbers follow the chosen byte order.
//
// Well-formed by default (exiftool reads every file it makes without a
// warning); the optional fields of JpegSpec override single bytes or numbers
// to make hostile files: wrong markers, lengths, byte-order marks, pointers
// out of range or looping back, huge counts. Truncation is left to the
// caller: makeJpeg(spec).left(n).
//
// Example:
//   fixture::JpegSpec spec;
//   spec.order = fixture::Order::MM;
//   spec.ifd0 = {fixture::Tag::ascii(271, "Maker"), fixture::Tag::shorts(274, {6})};
//   spec.thumb = fixture::JpegSpec::Thumb::Jpeg;
//   spec.thumbOrientation = 6;
//   fixture::JpegLayout where;
//   const QByteArray file = fixture::makeJpeg(spec, &where);

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

#include <optional>
#include <ostream>
#include <utility>

namespace fixture {

enum class Order { II, MM };

// Test names and failure messages show the byte order, not its bytes.
inline const char* orderName(Order o)
{
    return o == Order::II ? "II" : "MM";
}
inline void PrintTo(Order o, std::ostream* os)
{
    *os << orderName(o);
}

// TIFF field types.
enum Type : quint16 {
    Byte = 1, Ascii = 2, Short = 3, Long = 4, Rational = 5, SByte = 6, Undefined = 7,
    SShort = 8, SLong = 9, SRational = 10,
};

// One directory entry. Numbers and rationals are written in the file's byte
// order with the size their type gives (1, 2, 4 or 8 bytes); `bytes` are
// written as they stand. Four value bytes or fewer go in the entry's own
// field, longer values after the directory.
struct Tag {
    quint16 tag = 0;
    quint16 type = 0;
    QList<qint64> numbers;                          // BYTE, SHORT, LONG and their signed forms
    QList<std::pair<qint64, qint64>> rationals;     // RATIONAL, SRATIONAL
    QByteArray bytes;                               // ASCII, UNDEFINED, or any raw bytes
    std::optional<quint32> count;                   // override of the stated count
    std::optional<quint32> field;                   // override of the value field (nothing laid out)

    static Tag shorts(quint16 tag, QList<qint64> values);
    static Tag longs(quint16 tag, QList<qint64> values);
    static Tag rational(quint16 tag, qint64 num, qint64 den);
    static Tag rationals3(quint16 tag, std::pair<qint64, qint64> a, std::pair<qint64, qint64> b,
                          std::pair<qint64, qint64> c);
    static Tag srational(quint16 tag, qint64 num, qint64 den);
    static Tag ascii(quint16 tag, const QByteArray& text);   // adds the terminating NUL
    static Tag undefined(quint16 tag, const QByteArray& bytes);
    static Tag bytesOf(quint16 tag, QList<qint64> values);   // BYTE values
    // Any type and count with the value bytes exactly as given.
    static Tag raw(quint16 tag, quint16 type, quint32 count, const QByteArray& bytes);

    Tag& withCount(quint32 c) { count = c; return *this; }
    Tag& withField(quint32 f) { field = f; return *this; }
    Tag& withType(quint16 t) { type = t; return *this; }
};

struct JpegSpec {
    Order order = Order::II;

    bool app0 = false;                 // a JFIF APP0 before the Exif APP1
    QByteArray app0Payload;            // empty: a 14-byte JFIF payload

    QList<Tag> ifd0;                   // main image
    QList<Tag> exif;                   // Exif sub-directory (pointer 34665 added when non-empty)
    QList<Tag> gps;                    // GPS directory (pointer 34853 added when non-empty)
    QList<Tag> ifd1;                   // thumbnail directory, merged with the thumbnail's own tags
    bool sortTags = true;              // ascending tag order, as TIFF asks; off keeps duplicates' order

    enum class Thumb { None, Jpeg, Rgb };
    Thumb thumb = Thumb::None;
    QSize thumbSize{160, 120};
    QImage thumbPicture;               // null: a generated pattern of thumbSize
    QByteArray thumbJpeg;              // non-empty: the JPEG thumbnail's bytes as they stand
    int thumbOrientation = 0;          // IFD1 Orientation; 0 writes none

    bool mainImage = true;             // a real decodable JPEG scan after the APP1
    QSize mainSize{64, 48};

    // ---- hostile overrides ----
    std::optional<QByteArray> soi;             // bytes 0..1
    std::optional<quint16> firstMarker;        // the marker at byte 2
    std::optional<quint16> app0Length;
    std::optional<quint16> app1Length;
    std::optional<QByteArray> identifier;      // the 6 bytes after the APP1 length
    std::optional<QByteArray> byteOrderMark;   // 2 bytes in place of II / MM
    std::optional<quint16> magic;
    std::optional<quint32> ifd0Pointer;        // header's IFD0 position
    std::optional<quint16> ifd0Count;          // stated entry count of IFD0
    std::optional<quint32> ifd1Link;           // link after IFD0 (0 = no IFD1)
    std::optional<quint32> exifPointer;        // value of tag 34665 (also adds the tag)
    std::optional<quint32> gpsPointer;         // value of tag 34853 (also adds the tag)
    std::optional<quint32> thumbOffset;        // JPEGInterchangeFormat / StripOffsets value
    std::optional<quint32> thumbLength;        // JPEGInterchangeFormatLength / StripByteCounts value

    // A camera-like file: Make, Model, Orientation, resolutions, date,
    // an Exif sub-directory, GPS position and a JPEG thumbnail.
    static JpegSpec typical(Order order = Order::II);
};

// Where things landed in the file, for tests that check bytes.
struct JpegLayout {
    qint64 tiffBase = 0;      // file position of the TIFF header
    qint64 app1End = 0;       // first byte after the APP1 segment
    qint64 thumbPos = -1;     // file position of the thumbnail bytes
    QByteArray thumbBytes;    // the thumbnail as written (JPEG or RGB strip)
    qint64 ifd0Pos = 0, exifPos = 0, gpsPos = 0, ifd1Pos = 0;   // file positions
};

QByteArray makeJpeg(const JpegSpec& spec, JpegLayout* layout = nullptr);
bool writeJpeg(const QString& path, const JpegSpec& spec, JpegLayout* layout = nullptr);

// A standalone JPEG file of the picture (Qt's encoder).
QByteArray encodeJpeg(const QImage& picture, int quality = 85);
// A picture whose four quadrants have distinct colours, so turns can be told.
QImage testPattern(QSize size);
// 8-bit chunky RGB bytes of the picture, row by row from the top.
QByteArray rgbStrip(const QImage& picture);

} // namespace fixture
