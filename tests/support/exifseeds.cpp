/*
 * Builds the fuzzer seed corpus from a fixed table of named variants, each an edit applied to a
 * typical camera-like JpegSpec. exifSeedFiles runs the whole table once per byte order, renders
 * each edited spec with makeJpeg and names the file after the variant, so there are two files per
 * variant. Every file starts from JpegSpec::typical with a 16 by 16 main image, so the files of
 * one byte order differ only by the variant's edit.
 */
#include "exifseeds.h"

#include "jpegwriter.h"

#include <functional>

namespace fixture {

namespace {

using Change = std::function<void(JpegSpec&)>;

// A file-name stem and the edit that turns the typical spec into that file; each edit gets a fresh
// copy, so edits never build up across variants.
struct Variant {
    const char* name;
    Change change;
};

const QList<Variant>& variants()
{
    // Built on the first call and kept for the process: 20 variants, hence 40 files. The two loop
    // variants point at offset 8, where makeJpeg places IFD0, so a reader that follows them comes
    // back to the start.
    static const QList<Variant> list = {
        {"typical", [](JpegSpec&) {}},
        {"no-app0", [](JpegSpec& s) { s.app0 = false; }},
        {"rgb-thumb", [](JpegSpec& s) { s.thumb = JpegSpec::Thumb::Rgb; s.thumbSize = {40, 30}; }},
        {"no-thumb", [](JpegSpec& s) { s.thumb = JpegSpec::Thumb::None; }},
        {"orient-3", [](JpegSpec& s) { s.thumbOrientation = 3; }},
        {"orient-6", [](JpegSpec& s) { s.thumbOrientation = 6; }},
        {"orient-8", [](JpegSpec& s) { s.thumbOrientation = 8; }},
        {"no-gps", [](JpegSpec& s) { s.gps.clear(); }},
        {"thumb-offset-out", [](JpegSpec& s) { s.thumbOffset = 0xFFFFFF00u; }},
        {"thumb-length-huge", [](JpegSpec& s) { s.thumbLength = 0xFFFFFFFFu; }},
        {"exif-pointer-out", [](JpegSpec& s) { s.exifPointer = 0xFFFFFFF0u; }},
        {"exif-pointer-loop", [](JpegSpec& s) { s.exifPointer = 8; }},
        {"ifd1-link-loop", [](JpegSpec& s) { s.ifd1Link = 8; }},
        {"ifd0-pointer-out", [](JpegSpec& s) { s.ifd0Pointer = 0x7FFFFFFFu; }},
        {"ifd0-count-huge", [](JpegSpec& s) { s.ifd0Count = 0xFFFF; }},
        {"app1-length-short", [](JpegSpec& s) { s.app1Length = 40; }},
        {"app0-length-1", [](JpegSpec& s) { s.app0Length = 1; }},
        {"huge-text-count",
         [](JpegSpec& s) { s.ifd0.append(Tag::ascii(315, "Someone").withCount(0xFFFFFFFFu)); }},
        {"rgb-size-overflow",
         [](JpegSpec& s) {
             s.thumb = JpegSpec::Thumb::Rgb;
             s.thumbSize = {8, 8};
             // The stated width and height replace the automatic 8 by 8 tags through merge, while
             // the strip itself stays 8 by 8 pixels (192 bytes).
             s.ifd1 = {Tag::longs(256, {0x80000000LL}), Tag::longs(257, {0x80000000LL})};
         }},
        {"unicode-comment",
         [](JpegSpec& s) {
             // The explicit lengths keep the embedded NULs that a C-string constructor would stop
             // at.
             s.exif.append(Tag::undefined(37510, QByteArray("UNICODE\0", 8) + QByteArray("H\0i\0", 4)));
         }},
    };
    return list;
}

} // namespace

QList<NamedFile> exifSeedFiles()
{
    QList<NamedFile> out;
    for (const Order o : {Order::II, Order::MM}) {
        const QString suffix = o == Order::II ? QStringLiteral("-ii") : QStringLiteral("-mm");
        for (const Variant& v : variants()) {
            // mainSize is set before the edit, so a variant could still override it.
            JpegSpec s = JpegSpec::typical(o);
            s.mainSize = {16, 16};
            v.change(s);
            out.append({QString::fromLatin1(v.name) + suffix + QStringLiteral(".jpg"), makeJpeg(s)});
        }
    }
    return out;
}

} // namespace fixture
