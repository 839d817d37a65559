#pragma once
// Table-driven checks of a decoded result dictionary: each case writes a
// directory with the fixture writer, reads it back with GetExif in both byte
// orders, and compares keys with expected values of the expected kind.

#include "exif/exifgps.h"
#include "support/jpegwriter.h"

#include <gtest/gtest.h>

#include <QMetaType>
#include <QVariant>

#include <ostream>

namespace decodetable {

// An expected value; an invalid QVariant means the key must be absent.
struct Expect {
    const char* key;
    QVariant value;
};

inline QVariant I(qint64 v) { return QVariant::fromValue<qint64>(v); }
inline QVariant D(double v) { return QVariant(v); }
inline QVariant S(const char* utf8) { return QVariant(QString::fromUtf8(utf8)); }
inline QVariant S(const QString& s) { return QVariant(s); }
inline const QVariant Absent;

enum class Dir { Exif, Gps };

struct DecodeCase {
    const char* name;
    QList<fixture::Tag> tags;
    QList<Expect> expect;
    bool sorted = true;   // off keeps the entries in the order given
};

inline void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.name; }

inline const char* kindName(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::LongLong: return "Integer";
    case QMetaType::Double: return "Double";
    case QMetaType::QString: return "String";
    default: return v.isValid() ? v.typeName() : "absent";
    }
}

inline exifGPS decode(const DecodeCase& c, Dir dir, fixture::Order order)
{
    fixture::JpegSpec spec;
    spec.order = order;
    spec.sortTags = c.sorted;
    spec.mainImage = false;
    (dir == Dir::Exif ? spec.exif : spec.gps) = c.tags;
    exifGPS r;
    r.setSourceBytes(fixture::makeJpeg(spec));
    r.GetExif();
    return r;
}

inline void check(const ExifDict& dict, const QList<Expect>& expect, const char* orderName)
{
    for (const Expect& e : expect) {
        const QVariant got = dict.value(QString::fromLatin1(e.key));
        SCOPED_TRACE(std::string(orderName) + " key " + e.key);
        ASSERT_EQ(std::string(kindName(got)), std::string(kindName(e.value)));
        if (!e.value.isValid())
            continue;
        if (e.value.typeId() == QMetaType::Double)
            EXPECT_DOUBLE_EQ(got.toDouble(), e.value.toDouble());
        else if (e.value.typeId() == QMetaType::LongLong)
            EXPECT_EQ(got.toLongLong(), e.value.toLongLong());
        else
            EXPECT_EQ(got.toString(), e.value.toString());
    }
}

// Decodes the case in both byte orders and checks the dictionary of `dir`.
inline void runBothOrders(const DecodeCase& c, Dir dir)
{
    for (const auto order : {fixture::Order::II, fixture::Order::MM}) {
        const char* orderName = order == fixture::Order::II ? "II" : "MM";
        const exifGPS r = decode(c, dir, order);
        ASSERT_TRUE(r.ret) << orderName;
        check(dir == Dir::Exif ? r.IFDe : r.IFDg, c.expect, orderName);
    }
}

} // namespace decodetable
