/*
 * Turns a JpegSpec into JPEG bytes. makeJpeg builds the tag lists of IFD0, Exif, GPS and IFD1,
 * sizes each with dirSize and places them back to back from offset 8 of the TIFF header. It then
 * writes each one with writeDir and wraps the result in SOI, an optional APP0 and APP1 ahead of a
 * Qt-encoded main image. Sizes are worked out before any pointer value is known; this holds
 * because pointers always sit in a four-byte field and never change a directory's length. Bytes
 * applies the byte order to every number in the TIFF part, while segment headers are big-endian
 * through appendBE16.
 */
#include "jpegwriter.h"

#include <QBuffer>
#include <QFile>

#include <algorithm>

namespace fixture {

namespace {

// IFD0 entries whose values are the positions of the Exif and GPS directories; makeJpeg adds them
// and fills in their field.
constexpr quint16 kTagExifPointer = 34665;
constexpr quint16 kTagGpsPointer = 34853;

// Builds u16 and u32 from u8, so II puts the low byte first and MM the high byte: u32(0x01020304)
// gives 04 03 02 01 under II and 01 02 03 04 under MM.
class Bytes {
public:
    explicit Bytes(Order o) : order_(o) {}
    void u8(quint32 v) { b_.append(char(v & 0xFF)); }
    void u16(quint32 v)
    {
        if (order_ == Order::II) {
            u8(v);
            u8(v >> 8);
        } else {
            u8(v >> 8);
            u8(v);
        }
    }
    void u32(quint32 v)
    {
        if (order_ == Order::II) {
            u16(v & 0xFFFF);
            u16(v >> 16);
        } else {
            u16(v >> 16);
            u16(v & 0xFFFF);
        }
    }
    void raw(const QByteArray& b) { b_.append(b); }
    // Appends zeros up to size n; does nothing when the buffer is already that long or longer.
    void padTo(qsizetype n) { b_.append(qMax<qsizetype>(0, n - b_.size()), '\0'); }
    QByteArray& data() { return b_; }

private:
    Order order_;
    QByteArray b_;
};

// Every type not listed, including Byte, Ascii, Undefined and unknown numbers, counts as one byte
// per value.
int typeSize(quint16 type)
{
    switch (type) {
    case Short: case SShort: return 2;
    case Long: case SLong: return 4;
    case Rational: case SRational: return 8;
    default: return 1;
    }
}

// Raw bytes win over rationals, and rationals win over numbers, so only the first non-empty source
// is written. Each rational is numerator then denominator as 32-bit values, and numbers are cut to
// the type's width.
QByteArray valueBytes(const Tag& t, Order order)
{
    Bytes b(order);
    if (!t.bytes.isEmpty()) {
        b.raw(t.bytes);
    } else if (!t.rationals.isEmpty()) {
        for (const auto& [num, den] : t.rationals) {
            b.u32(quint32(num));
            b.u32(quint32(den));
        }
    } else {
        for (const qint64 v : t.numbers) {
            switch (typeSize(t.type)) {
            case 2: b.u16(quint32(v)); break;
            case 4: b.u32(quint32(v)); break;
            default: b.u8(quint32(v)); break;
            }
        }
    }
    return b.data();
}

// A SHORT tag with 6 raw bytes states 3; integer division drops an odd trailing byte.
quint32 statedCount(const Tag& t)
{
    if (t.count)
        return *t.count;
    if (!t.rationals.isEmpty())
        return quint32(t.rationals.size());
    if (!t.numbers.isEmpty())
        return quint32(t.numbers.size());
    return quint32(t.bytes.size() / typeSize(t.type));
}

// A tag with a field override is never laid out, whatever its value size.
bool outOfLine(const Tag& t, Order order)
{
    return !t.field && valueBytes(t, order).size() > 4;
}

// Bytes a directory takes: entries, link, and its out-of-line values.
qint64 dirSize(const QList<Tag>& tags, Order order)
{
    if (tags.isEmpty())
        return 0;
    // Count (2), 12 per entry and the link (4): 10 tags take 126 bytes before any values. Each
    // laid-out value is rounded up to even, matching writeDir's padding.
    qint64 n = 2 + 12 * tags.size() + 4;
    for (const Tag& t : tags)
        if (outOfLine(t, order))
            n += (valueBytes(t, order).size() + 1) & ~1;
    return n;
}

// tiffPos: where the directory starts, counted from the TIFF header.
QByteArray writeDir(const QList<Tag>& tags, Order order, quint32 tiffPos, quint32 link,
                    std::optional<quint16> countOverride = std::nullopt)
{
    Bytes dir(order);
    QByteArray data;
    // Laid-out values start right after the link. This uses the real number of entries even when
    // countOverride states another.
    const quint32 dataPos = tiffPos + 2 + 12 * quint32(tags.size()) + 4;
    dir.u16(countOverride ? *countOverride : quint32(tags.size()));
    for (const Tag& t : tags) {
        dir.u16(t.tag);
        dir.u16(t.type);
        dir.u32(statedCount(t));
        const QByteArray v = valueBytes(t, order);
        if (t.field) {
            dir.u32(*t.field);
        } else if (v.size() <= 4) {
            // Short values are left-aligned and zero-padded, so a SHORT 2 under II becomes 02 00
            // 00 00.
            dir.raw(v.leftJustified(4, '\0'));
        } else {
            dir.u32(dataPos + quint32(data.size()));
            data.append(v);
            // Keeps every value at an even offset; dirSize counts the same pad, so the two sizes
            // agree.
            if (data.size() % 2)
                data.append('\0');
        }
    }
    // The link, then the values, in the order dataPos assumed.
    dir.u32(link);
    dir.raw(data);
    return dir.data();
}

// Tags of `extra` replace the automatic ones with the same number.
QList<Tag> merge(QList<Tag> automatic, const QList<Tag>& extra, bool sort)
{
    for (const Tag& e : extra) {
        // Drops every automatic tag with the user tag's number before the user tags are appended.
        automatic.removeIf([&e](const Tag& a) { return a.tag == e.tag; });
    }
    // Keep every user tag, duplicates included.
    automatic.append(extra);
    // A stable sort, so tags with equal numbers keep their relative order.
    if (sort)
        std::stable_sort(automatic.begin(), automatic.end(),
                         [](const Tag& a, const Tag& b) { return a.tag < b.tag; });
    return automatic;
}

QByteArray thumbnailBytes(const JpegSpec& spec)
{
    // Given bytes are used only for a JPEG thumbnail. Otherwise the picture is encoded at quality
    // 80 or written as an RGB strip, and Thumb::None gives empty bytes.
    if (spec.thumb == JpegSpec::Thumb::Jpeg && !spec.thumbJpeg.isEmpty())
        return spec.thumbJpeg;
    const QImage picture = spec.thumbPicture.isNull() ? testPattern(spec.thumbSize) : spec.thumbPicture;
    if (spec.thumb == JpegSpec::Thumb::Jpeg)
        return encodeJpeg(picture, 80);
    if (spec.thumb == JpegSpec::Thumb::Rgb)
        return rgbStrip(picture);
    return {};
}

// makeJpeg calls this twice: once with zeros only to size IFD1, then with the real position and
// length. The directory's size does not depend on pos or len, since those go into four-byte
// fields.
QList<Tag> ifd1Tags(const JpegSpec& spec, quint32 thumbPos, quint32 thumbLen)
{
    QList<Tag> tags;
    // The overrides replace the computed values on both calls.
    const quint32 pos = spec.thumbOffset.value_or(thumbPos);
    const quint32 len = spec.thumbLength.value_or(thumbLen);
    if (spec.thumb == JpegSpec::Thumb::Jpeg) {
        tags = {Tag::shorts(259, {6}), Tag::longs(513, {pos}), Tag::longs(514, {len})};
    } else if (spec.thumb == JpegSpec::Thumb::Rgb) {
        const QSize sz = spec.thumbPicture.isNull() ? spec.thumbSize : spec.thumbPicture.size();
        // One strip holding the whole picture: rows per strip equal the height, and the length is
        // the strip's byte count.
        tags = {Tag::shorts(256, {sz.width()}), Tag::shorts(257, {sz.height()}),
                Tag::shorts(258, {8, 8, 8}), Tag::shorts(259, {1}), Tag::shorts(262, {2}),
                Tag::longs(273, {pos}), Tag::shorts(277, {3}), Tag::shorts(278, {sz.height()}),
                Tag::longs(279, {len}), Tag::shorts(284, {1})};
    }
    // Zero writes no orientation tag.
    if (spec.thumbOrientation)
        tags.append(Tag::shorts(274, {spec.thumbOrientation}));
    if (spec.thumb != JpegSpec::Thumb::None)
        tags.append({Tag::rational(282, 72, 1), Tag::rational(283, 72, 1), Tag::shorts(296, {2})});
    return merge(tags, spec.ifd1, spec.sortTags);
}

QByteArray mainImageTail(const JpegSpec& spec)
{
    if (!spec.mainImage) {
        // Without a main image, EOI follows APP1 directly.
        return QByteArray("\xFF\xD9", 2);
    }
    // Qt's JPEG without its SOI and JFIF APP0: our own segments stand first.
    const QByteArray jpeg = encodeJpeg(testPattern(spec.mainSize), 75);
    qsizetype p = 2;
    // Skips SOI and each leading APP0, stepping by the big-endian segment length plus the two
    // marker bytes: an APP0 of length 16 at offset 2 moves p to 20. The loop stops at any other
    // marker or when fewer than four bytes remain.
    while (p + 4 <= jpeg.size() && quint8(jpeg[p]) == 0xFF && quint8(jpeg[p + 1]) == 0xE0)
        p += 2 + ((quint8(jpeg[p + 2]) << 8) | quint8(jpeg[p + 3]));
    return jpeg.mid(p);
}

void appendBE16(QByteArray& b, quint32 v)
{
    b.append(char((v >> 8) & 0xFF));
    b.append(char(v & 0xFF));
}

} // namespace

// ---- Tag ----

Tag Tag::shorts(quint16 tag, QList<qint64> values) { return Tag{tag, Short, std::move(values), {}, {}, {}, {}}; }
Tag Tag::longs(quint16 tag, QList<qint64> values) { return Tag{tag, Long, std::move(values), {}, {}, {}, {}}; }
Tag Tag::bytesOf(quint16 tag, QList<qint64> values) { return Tag{tag, Byte, std::move(values), {}, {}, {}, {}}; }
Tag Tag::rational(quint16 tag, qint64 num, qint64 den) { return Tag{tag, Rational, {}, {{num, den}}, {}, {}, {}}; }
Tag Tag::srational(quint16 tag, qint64 num, qint64 den) { return Tag{tag, SRational, {}, {{num, den}}, {}, {}, {}}; }

Tag Tag::rationals3(quint16 tag, std::pair<qint64, qint64> a, std::pair<qint64, qint64> b,
                    std::pair<qint64, qint64> c)
{
    return Tag{tag, Rational, {}, {a, b, c}, {}, {}, {}};
}

Tag Tag::ascii(quint16 tag, const QByteArray& text)
{
    QByteArray b = text;
    b.append('\0');
    return Tag{tag, Ascii, {}, {}, b, {}, {}};
}

Tag Tag::undefined(quint16 tag, const QByteArray& bytes) { return Tag{tag, Undefined, {}, {}, bytes, {}, {}}; }

Tag Tag::raw(quint16 tag, quint16 type, quint32 count, const QByteArray& bytes)
{
    return Tag{tag, type, {}, {}, bytes, count, {}};
}

// ---- files ----

QByteArray makeJpeg(const JpegSpec& spec, JpegLayout* layout)
{
    const Order o = spec.order;
    const QByteArray thumb = thumbnailBytes(spec);

    QList<Tag> ifd0 = spec.ifd0;
    // Placeholder pointer tags are added when the directory has entries or a pointer override is
    // given; the real values are set once positions are known.
    if (!spec.exif.isEmpty() || spec.exifPointer)
        ifd0.append(Tag::longs(kTagExifPointer, {0}));
    if (!spec.gps.isEmpty() || spec.gpsPointer)
        ifd0.append(Tag::longs(kTagGpsPointer, {0}));
    // An empty automatic list means merge only sorts (when sortTags is set) and keeps every tag.
    ifd0 = merge({}, ifd0, spec.sortTags);
    const QList<Tag> exif = merge({}, spec.exif, spec.sortTags);
    const QList<Tag> gps = merge({}, spec.gps, spec.sortTags);
    // Zero placeholders, only for sizing; the real offsets need thumbPos.
    QList<Tag> ifd1 = ifd1Tags(spec, 0, 0);

    // Sizes first; pointer values never change a size.
    const quint32 ifd0Pos = 8;
    // An empty directory has size 0, so the next one takes its place.
    const quint32 exifPos = ifd0Pos + quint32(dirSize(ifd0, o));
    const quint32 gpsPos = exifPos + quint32(dirSize(exif, o));
    const quint32 ifd1Pos = gpsPos + quint32(dirSize(gps, o));
    const quint32 thumbPos = ifd1Pos + quint32(dirSize(ifd1, o));
    ifd1 = ifd1Tags(spec, thumbPos, quint32(thumb.size()));

    // Only tags without a field override get a pointer, so a field the caller set is left as it
    // stands.
    for (Tag& t : ifd0) {
        if (t.tag == kTagExifPointer && !t.field)
            t.field = spec.exifPointer.value_or(exifPos);
        if (t.tag == kTagGpsPointer && !t.field)
            t.field = spec.gpsPointer.value_or(gpsPos);
    }

    Bytes tiff(o);
    // Padded or cut to exactly two bytes.
    if (spec.byteOrderMark)
        tiff.raw(spec.byteOrderMark->leftJustified(2, '\0').left(2));
    else
        tiff.raw(o == Order::II ? "II" : "MM");
    tiff.u16(spec.magic.value_or(42));
    tiff.u32(spec.ifd0Pointer.value_or(ifd0Pos));
    // 0 ends the chain when there is no IFD1.
    const quint32 link = spec.ifd1Link.value_or(ifd1.isEmpty() ? 0 : ifd1Pos);
    // ifd0Count changes only the stated count; the same entries are written.
    tiff.raw(writeDir(ifd0, o, ifd0Pos, link, spec.ifd0Count));
    if (!exif.isEmpty())
        tiff.raw(writeDir(exif, o, exifPos, 0));
    if (!gps.isEmpty())
        tiff.raw(writeDir(gps, o, gpsPos, 0));
    if (!ifd1.isEmpty())
        tiff.raw(writeDir(ifd1, o, ifd1Pos, 0));
    tiff.raw(thumb);

    QByteArray file = spec.soi.value_or(QByteArray("\xFF\xD8", 2));
    qint64 app0Size = 0;
    if (spec.app0) {
        const QByteArray payload = spec.app0Payload.isEmpty()
            ? QByteArray("JFIF\0\x01\x01\x00\x00\x48\x00\x48\x00\x00", 14)
            : spec.app0Payload;
        appendBE16(file, 0xFFE0);
        // The length counts its own two bytes plus the payload unless overridden; an override is
        // written as it stands.
        appendBE16(file, spec.app0Length.value_or(quint16(payload.size() + 2)));
        file.append(payload);
        app0Size = 4 + payload.size();
    }
    appendBE16(file, 0xFFE1);
    const QByteArray ident = spec.identifier.value_or(QByteArray("Exif\0\0", 6));
    // Covers the length field, the identifier and the whole TIFF part; the cast to quint16 wraps
    // above 65535.
    appendBE16(file, spec.app1Length.value_or(quint16(2 + ident.size() + tiff.data().size())));
    file.append(ident);
    // TIFF offsets count from here, just after the identifier.
    const qint64 tiffBase = file.size();
    file.append(tiff.data());
    const qint64 app1End = file.size();
    if (spec.firstMarker) {
        // Overwrites bytes 2 and 3 after the segments are assembled, whichever segment marker
        // landed there.
        file[2] = char(*spec.firstMarker >> 8);
        file[3] = char(*spec.firstMarker & 0xFF);
    }
    file.append(mainImageTail(spec));

    if (layout) {
        layout->tiffBase = tiffBase;
        layout->app1End = app1End;
        // File positions; 0 marks an absent directory and -1 an absent thumbnail.
        layout->thumbPos = thumb.isEmpty() ? -1 : tiffBase + thumbPos;
        layout->thumbBytes = thumb;
        layout->ifd0Pos = tiffBase + ifd0Pos;
        layout->exifPos = exif.isEmpty() ? 0 : tiffBase + exifPos;
        layout->gpsPos = gps.isEmpty() ? 0 : tiffBase + gpsPos;
        layout->ifd1Pos = ifd1.isEmpty() ? 0 : tiffBase + ifd1Pos;
        Q_UNUSED(app0Size);
    }
    return file;
}

bool writeJpeg(const QString& path, const JpegSpec& spec, JpegLayout* layout)
{
    QFile f(path);
    // Truncate replaces an earlier file; the result is true only when every byte was written.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray bytes = makeJpeg(spec, layout);
    return f.write(bytes) == bytes.size();
}

JpegSpec JpegSpec::typical(Order order)
{
    // Ten IFD0 tags, thirteen Exif tags, five GPS tags, APP0 and a JPEG thumbnail, with no IFD1
    // orientation.
    JpegSpec s;
    s.order = order;
    s.ifd0 = {
        Tag::ascii(270, "Harbour at dusk"),
        Tag::ascii(271, "Zizuvarore Optics"),
        Tag::ascii(272, "ZX-100"),
        Tag::shorts(274, {1}),
        Tag::rational(282, 300, 1),
        Tag::rational(283, 300, 1),
        Tag::shorts(296, {2}),
        Tag::ascii(305, "Firmware 1.02"),
        Tag::ascii(306, "2024:05:17 18:42:07"),
        Tag::shorts(531, {2}),
    };
    s.exif = {
        Tag::rational(33434, 1, 250),                      // ExposureTime
        Tag::rational(33437, 28, 10),                      // FNumber
        Tag::shorts(34850, {2}),                           // ExposureProgram
        Tag::shorts(34855, {400}),                         // ISO
        Tag::undefined(36864, "0231"),                     // ExifVersion
        Tag::ascii(36867, "2024:05:17 18:42:07"),          // DateTimeOriginal
        Tag::srational(37380, -2, 3),                      // ExposureBiasValue
        Tag::shorts(37385, {16}),                          // Flash
        Tag::rational(37386, 350, 10),                     // FocalLength
        Tag::undefined(37510, QByteArray("ASCII\0\0\0Evening light", 21)),   // UserComment
        Tag::shorts(40961, {1}),                           // ColorSpace
        Tag::longs(40962, {4000}),                         // PixelXDimension
        Tag::longs(40963, {3000}),                         // PixelYDimension
    };
    s.gps = {
        Tag::bytesOf(0, {2, 3, 0, 0}),                     // VersionID
        Tag::ascii(1, "N"),
        Tag::rationals3(2, {35, 1}, {39, 1}, {3120, 100}),
        Tag::ascii(3, "E"),
        Tag::rationals3(4, {139, 1}, {44, 1}, {2880, 100}),
    };
    s.thumb = Thumb::Jpeg;
    s.app0 = true;
    return s;
}

// ---- pictures ----

QByteArray encodeJpeg(const QImage& picture, int quality)
{
    QByteArray out;
    QBuffer buffer(&out);
    // Qt's JPEG writer, writing into an in-memory buffer.
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPG", quality);
    return out;
}

QImage testPattern(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    // With odd sizes the right and bottom halves get the extra column and row: width 5 gives 2 red
    // columns and 3 green.
    const int hw = size.width() / 2, hh = size.height() / 2;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            QRgb c;
            if (y < hh)
                c = x < hw ? qRgb(220, 30, 30) : qRgb(30, 200, 30);   // red | green
            else
                c = x < hw ? qRgb(30, 30, 220) : qRgb(240, 240, 40);  // blue | yellow
            picture.setPixel(x, y, c);
        }
    }
    return picture;
}

QByteArray rgbStrip(const QImage& picture)
{
    // Converted first so that pixel() gives 32-bit RGB; alpha is dropped, leaving 3 bytes per
    // pixel.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    QByteArray out;
    out.reserve(rgb.width() * rgb.height() * 3);
    for (int y = 0; y < rgb.height(); ++y) {
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb c = rgb.pixel(x, y);
            out.append(char(qRed(c)));
            out.append(char(qGreen(c)));
            out.append(char(qBlue(c)));
        }
    }
    return out;
}

} // namespace fixture
