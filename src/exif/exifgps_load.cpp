// Container read: segments into memory, TIFF header, directory walks.
#include "exif/exifgps.h"

#include <QFile>
#include <QFileInfo>

namespace {

constexpr quint32 kMarkerApp0 = 0xFFE0;
constexpr quint32 kMarkerApp1 = 0xFFE1;
constexpr quint32 kTagExifPointer = 34665;
constexpr quint32 kTagGpsPointer = 34853;
constexpr qint64 kEntrySize = 12;
// SOI + APP0 (marker, 16-bit length and payload) + APP1 marker and length
// field + the largest APP1 payload.
constexpr qint64 kMaxPrefix = 2 + 2 + 0xFFFF + 2 + 0xFFFF;

quint32 be16(const QByteArray& b, qint64 p)
{
    if (p < 0 || p + 1 >= b.size())
        return 0;
    return (quint32(quint8(b[qsizetype(p)])) << 8) | quint8(b[qsizetype(p + 1)]);
}

// The file's first bytes, fetched as far as the segment walk needs them, so
// that only the segments are read, never the main image behind them.
class Prefix {
public:
    Prefix(const std::optional<QByteArray>& bytes, QByteArray spare) : bytes_(bytes), data_(std::move(spare))
    {
        data_.resize(0);   // keeps the storage
    }
    bool open(const QString& path)
    {
        if (bytes_)
            return true;
        // Only regular files: a FIFO or device with a picture name would block.
        if (path.isEmpty() || !QFileInfo(path).isFile())
            return false;
        file_.setFileName(path);
        // Unbuffered: each need() below is one read of exactly what the walk
        // asks for, the whole APP1 segment in one once its length is known.
        return file_.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    // Makes the first n bytes available when the file has them.
    void need(qint64 n)
    {
        n = qMin(n, kMaxPrefix);
        const qsizetype have = data_.size();
        if (n <= have)
            return;
        if (bytes_) {
            data_ = bytes_->left(qsizetype(n));
            return;
        }
        data_.resize(qsizetype(n));
        const qint64 got = file_.read(data_.data() + have, n - have);
        data_.resize(have + qsizetype(qMax<qint64>(got, 0)));
    }
    QByteArray& data() { return data_; }

private:
    const std::optional<QByteArray>& bytes_;
    QFile file_;
    QByteArray data_;
};

} // namespace

bool exifGPS::ReadSegments(const QString& path, const std::optional<QByteArray>& bytes,
                           ExifStream& out, qint64& tiffBase, QByteArray spare)
{
    Prefix prefix(bytes, std::move(spare));
    if (!prefix.open(path))
        return false;
    prefix.need(6);
    if (prefix.data().size() < 4)
        return false;
    // Bytes 0 and 1 (SOI in a JPEG file) are not examined.
    qint64 app1 = 2;
    quint32 marker = be16(prefix.data(), 2);
    if (marker == kMarkerApp0) {
        const qint64 len = be16(prefix.data(), 4);
        // The length counts its own two bytes: below 2 it would step backwards.
        if (len < 2)
            return false;
        app1 = 4 + len;
        prefix.need(app1 + 4);
        marker = be16(prefix.data(), app1);
    }
    if (marker != kMarkerApp1)
        return false;
    prefix.need(app1 + 4);
    const qint64 end = app1 + 2 + be16(prefix.data(), app1 + 2);
    prefix.need(end);
    QByteArray data = std::move(prefix.data());
    if (data.size() > end)
        data.truncate(qsizetype(end));
    out = ExifStream(std::move(data), end);
    tiffBase = app1 + 10;
    return true;
}

bool exifGPS::LoadFile(Extent extent)
{
    IFDe_Offset = 0;
    IFDg_Offset = 0;
    ExifStream s;
    if (!ReadSegments(fitem, source_, s, offset, std::move(spare_)))
        return false;

    // Marker(s) already checked; the APP1 length was used for the extent.
    s.seek(offset - 6);
    const QByteArray ident = s.readBytes(4);
    if (ident.compare("Exif", Qt::CaseInsensitive) != 0)
        return false;

    s.seek(offset);
    const quint32 b0 = s.readByte();
    const int order = int((b0 << 8) | s.readByte());
    s.read16(order);   // TIFF magic, not examined
    IFD0_Offset = offset + qint64(s.read32(order));

    if (!WalkDirectory(s, order, IFD0_Offset, IFD0_Dir, IFD0_Max, true))
        return false;
    // The link follows IFD0's last entry as the file states its count.
    s.seek(IFD0_Offset + 2 + kEntrySize * qint64(exifByteOrder(order, 2, s.byteAt(IFD0_Offset),
                                                                 s.byteAt(IFD0_Offset + 1))));
    const quint32 link = s.read32(order);
    IFD1_Offset = link == 0 ? 0 : offset + qint64(link);

    // The thumbnail needs neither the Exif nor the GPS directory.
    const bool everything = extent == Extent::Everything;
    if (everything && IFDe_Offset > 0)
        WalkDirectory(s, order, IFDe_Offset, IFDe_Dir, IFDe_Max, false);
    if (everything && IFDg_Offset > 0)
        WalkDirectory(s, order, IFDg_Offset, IFDg_Dir, IFDg_Max, false);
    if (IFD1_Offset > 0)
        WalkDirectory(s, order, IFD1_Offset, IFD1_Dir, IFD1_Max, false);

    if (everything)
        LoadFileIFD0(s, order);
    else
        LoadFileIFD0Orientation(s, order);
    if (IFD1_Offset > 0)
        LoadFileIFD1(s, order);
    if (everything && IFDe_Offset > 0)
        LoadFileIFDexif(s, order);
    if (everything && IFDg_Offset > 0)
        LoadFileIFDGPS(s, order);
    seg_ = std::move(s);
    return true;
}

bool exifGPS::WalkDirectory(ExifStream& s, int order, qint64 pos, QList<IfdEntry>& dir,
                            qint64& count, bool isIfd0)
{
    s.seek(pos);
    const qint64 stated = s.read16(order);
    if (isIfd0 && stated == 0) {
        count = 0;
        return false;
    }
    // Entries that would lie beyond the held bytes read as zeros: capping the
    // count to what remains keeps the array within the segment's size.
    const qint64 remain = s.size() - s.pos();
    const qint64 n = remain <= 0 ? 0 : qMin(stated, remain / kEntrySize);
    dir.clear();
    dir.reserve(qsizetype(n));
    for (qint64 i = 0; i < n; ++i) {
        IfdEntry e;
        e.tag = quint16(s.read16(order));
        e.type = quint16(s.read16(order));
        e.count = s.read32(order);
        e.offset = s.read32(order);
        if (isIfd0) {
            if (e.tag == kTagExifPointer)
                IFDe_Offset = offset + qint64(e.offset);
            else if (e.tag == kTagGpsPointer)
                IFDg_Offset = offset + qint64(e.offset);
        }
        dir.append(e);
    }
    count = n;
    return true;
}
