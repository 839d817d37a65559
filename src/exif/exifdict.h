#pragma once
// Result dictionaries of the Exif reader: values keyed by tag name, looked up
// without regard to letter case because every reader addresses values by
// name ("FnumberA" finds "FNumberA"). Values are integers (qint64), doubles or
// strings; the key is kept as stored for display and dumps.

#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

#include <cstdint>

class ExifDict {
public:
    struct Entry {
        QString key;      // as stored
        QVariant value;   // qint64, double or QString
    };

    void setInt(const QString& key, qint64 v) { set(key, QVariant::fromValue<qint64>(v)); }
    void setDouble(const QString& key, double v) { set(key, QVariant(v)); }
    void setString(const QString& key, const QString& v) { set(key, QVariant(v)); }
    void set(const QString& key, const QVariant& v) { map_.insert(key.toLower(), Entry{key, v}); }

    bool hasKey(const QString& key) const { return map_.contains(key.toLower()); }
    // The value, or an invalid QVariant when the key is absent.
    QVariant value(const QString& key) const
    {
        const auto it = map_.constFind(key.toLower());
        return it == map_.constEnd() ? QVariant() : it->value;
    }
    // Typed reads: absent keys and non-convertible values give 0 / "".
    qint64 intValue(const QString& key) const;
    double doubleValue(const QString& key) const;
    QString stringValue(const QString& key) const;

    int count() const { return int(map_.size()); }
    bool isEmpty() const { return map_.isEmpty(); }
    void clear() { map_.clear(); }
    // Entries ordered by lower-cased key.
    QList<Entry> entries() const { return map_.values(); }

private:
    QMap<QString, Entry> map_;
};

// One 12-byte directory entry as read from the file, in file byte order.
struct IfdEntry {
    uint16_t tag = 0;
    uint16_t type = 0;     // TIFF field type: 3 SHORT, 4 LONG, 5 RATIONAL ...
    uint32_t count = 0;
    uint32_t offset = 0;   // the value field as one unsigned 32-bit number
};
