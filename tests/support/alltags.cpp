/*
 * Builds JPEG specifications for tests and benchmarks. allTagsSpec keeps the tags of
 * JpegSpec::typical and adds further main-image tags to its first directory, then replaces the
 * Exif and GPS lists with full sets; withoutSubDirectories starts from typical and empties both
 * lists. The private helpers only return literal tag lists.
 */
#include "support/alltags.h"

namespace fixture {

namespace {

// Fills only the tag number, the Rational type and the list of numerator/denominator pairs, for
// rational tags with more than three values or given as pairs.
Tag rationals(quint16 tag, QList<std::pair<qint64, qint64>> values)
{
    return Tag{tag, Rational, {}, std::move(values), {}, {}, {}};
}

// The main-image tags that JpegSpec::typical() leaves out, each with a value
// of its own so a row showing another row's key stands out.
QList<Tag> mainImageTags()
{
    // Tag 301 carries 3 × 256 = 768 shorts, so the decoder reads a long value list rather than one
    // stored inline.
    return {
        Tag::longs(256, {4000}), Tag::shorts(257, {3000}), Tag::shorts(258, {8, 8, 8}), Tag::shorts(259, {7}),
        Tag::shorts(262, {6}), Tag::longs(273, {0}), Tag::shorts(277, {3}), Tag::shorts(278, {16}),
        Tag::longs(279, {0}), Tag::shorts(284, {1}), Tag::shorts(301, QList<qint64>(3 * 256, 0)),
        Tag::ascii(315, "Mika Arai"), rationals(318, {{3127, 10000}, {3290, 10000}}),
        rationals(319, {{64, 100}, {33, 100}, {30, 100}, {60, 100}, {15, 100}, {6, 100}}),
        Tag::longs(513, {8}), Tag::longs(514, {12}),
        Tag::rationals3(529, {299, 1000}, {587, 1000}, {114, 1000}), Tag::shorts(530, {2, 1}),
        rationals(532, {{0, 1}, {255, 1}, {128, 1}, {255, 1}, {128, 1}, {255, 1}}),
        Tag::ascii(33432, "(c) 2024 Mika Arai"),
    };
}

// The byte strings with an explicit length keep their embedded zero bytes: "ASCII" plus three
// zeros plus "Evening light" is 5 + 3 + 13 = 21 bytes, which a plain C string would cut at the
// first zero.
QList<Tag> exifTags()
{
    return {
        Tag::rational(33434, 1, 250), Tag::rational(33437, 28, 10), Tag::shorts(34850, {2}),
        Tag::ascii(34852, "spectral"), Tag::shorts(34855, {400}), Tag::undefined(34856, "oecf"),
        Tag::undefined(36864, "0231"), Tag::ascii(36867, "2024:05:17 18:42:07"),
        Tag::ascii(36868, "2024:05:17 18:42:07"),
        Tag::undefined(37121, QByteArray("\x01\x02\x03\x00", 4)), Tag::rational(37122, 4, 1),
        Tag::srational(37377, 8, 1), Tag::rational(37378, 297, 100), Tag::srational(37379, -12, 10),
        Tag::srational(37380, -2, 3), Tag::rational(37381, 3, 1), Tag::rational(37382, 5, 2),
        Tag::shorts(37383, {5}), Tag::shorts(37384, {1}), Tag::shorts(37385, {16}),
        Tag::rational(37386, 350, 10), Tag::shorts(37396, {1000, 750, 300, 200}),
        Tag::undefined(37500, QByteArray(64, '\x11')),
        Tag::undefined(37510, QByteArray("ASCII\0\0\0Evening light", 21)), Tag::ascii(37520, "42"),
        Tag::ascii(37521, "42"), Tag::ascii(37522, "42"), Tag::undefined(40960, "0100"),
        Tag::shorts(40961, {1}), Tag::longs(40962, {4000}), Tag::longs(40963, {3000}),
        Tag::ascii(40964, "SND00001.WAV"), Tag::longs(40965, {1234}), Tag::rational(41483, 5, 2),
        Tag::undefined(41484, "sfr"), Tag::rational(41486, 2000, 10), Tag::rational(41487, 2000, 10),
        Tag::shorts(41488, {3}), Tag::shorts(41492, {1024, 768}), Tag::rational(41493, 200, 1),
        Tag::shorts(41495, {2}), Tag::undefined(41728, "\x03"), Tag::undefined(41729, "\x01"),
        Tag::undefined(41730, QByteArray(8, '\x01')), Tag::shorts(41985, {0}),
        Tag::shorts(41986, {0}), Tag::shorts(41987, {0}), Tag::rational(41988, 1, 1),
        Tag::shorts(41989, {52}), Tag::shorts(41990, {0}), Tag::shorts(41991, {1}),
        Tag::shorts(41992, {0}), Tag::shorts(41993, {0}), Tag::shorts(41994, {0}),
        Tag::undefined(41995, "settings"), Tag::shorts(41996, {3}),
    };
}

// GPS tags 0 to 26 and 29 are present; 27 and 28 are not in the list.
QList<Tag> gpsTags()
{
    return {
        Tag::bytesOf(0, {2, 3, 0, 0}), Tag::ascii(1, "N"),
        Tag::rationals3(2, {35, 1}, {39, 1}, {3120, 100}), Tag::ascii(3, "E"),
        Tag::rationals3(4, {139, 1}, {44, 1}, {2880, 100}), Tag::bytesOf(5, {0}),
        Tag::rational(6, 4025, 100), Tag::rationals3(7, {9, 1}, {42, 1}, {7, 1}), Tag::ascii(8, "07"),
        Tag::ascii(9, "A"), Tag::ascii(10, "3"), Tag::rational(11, 12, 10), Tag::ascii(12, "K"),
        Tag::rational(13, 0, 1), Tag::ascii(14, "T"), Tag::rational(15, 0, 1), Tag::ascii(16, "M"),
        Tag::rational(17, 27150, 100), Tag::ascii(18, "WGS-84"), Tag::ascii(19, "N"),
        Tag::rationals3(20, {35, 1}, {40, 1}, {30, 1}), Tag::ascii(21, "E"),
        Tag::rationals3(22, {139, 1}, {45, 1}, {0, 1}), Tag::ascii(23, "T"),
        Tag::rational(24, 9000, 100), Tag::ascii(25, "K"), Tag::rational(26, 150, 100),
        Tag::ascii(29, "2024:05:17"),
    };
}

} // namespace

// Appending keeps the tags typical() already puts in the first directory, while the Exif and GPS
// lists are replaced outright.
JpegSpec allTagsSpec(Order order)
{
    JpegSpec spec = JpegSpec::typical(order);
    spec.ifd0.append(mainImageTags());
    spec.exif = exifTags();
    spec.gps = gpsTags();
    return spec;
}

// Built from typical() alone, so none of the extra main-image tags of allTagsSpec are present.
JpegSpec withoutSubDirectories(Order order)
{
    JpegSpec spec = JpegSpec::typical(order);
    spec.exif.clear();
    spec.gps.clear();
    return spec;
}

} // namespace fixture
