#pragma once
// Reader of the Exif data of one JPEG file at a time.
//
// A caller makes an object, sets `fitem` (and for GetThumbNail the switches
// `Orientation` and `NoThumb`), calls one public operation and reads `ret`,
// then `Thumbnail`/`Rotate` or the result dictionaries. One object may serve
// a whole folder, file after file; every operation starts over (InitVal).
//
// The file's first segments (an optional APP0, then the Exif APP1; at most
// 64 KiB each) are read into memory once and decoded from there through an
// ExifStream: positions from the file are checked in 64-bit arithmetic, reads
// past the end yield zero, counts are capped to what the segment holds. The
// reader never throws, never writes a file except the one the user chooses in
// SaveThumbNail, and opens regular files only.
//
// Directory decoders and value readers are members so that the decoders of
// every directory (kept in files of their own) share them.

#include "exif/exifdict.h"
#include "exif/exifstream.h"
#include "exif/tagtable.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

#include <optional>
#include <span>

class ThumbSaveAsker;

class exifGPS {
public:
    // ---- caller's inputs ----
    QString fitem;              // path of the image file
    bool Orientation = false;   // GetThumbNail turns by IFD1's Orientation, else IFD0's
    bool NoThumb = false;       // GetThumbNail makes the placeholder when no thumbnail

    // ---- results ----
    qint64 offset = 0;          // file position of the TIFF header
    bool ret = false;           // result of the last public operation
    ExifDict IFD0;              // main image
    ExifDict IFD1;              // thumbnail
    ExifDict IFDe;              // Exif sub-directory
    ExifDict IFDg;              // GPS directory
    qint64 IFDg_Max = 0;        // GPS entry count, 0 when the file has none
    QImage Thumbnail;
    qint64 Rotate = 0;          // 0 none, 1 quarter right, 2 half, 3 quarter left
    QByteArray ThumbnailJpeg;   // GetThumbNailCompressed: the JPEG thumbnail as it stands
    QSize ThumbnailSize;        // and its pixel size with Rotate applied

    // ---- public operations ----
    // Decodes all four directories.
    void GetExif();
    // Reads only what the thumbnail needs: IFD0 for the link to IFD1 and
    // its Orientation, and IFD1; the Exif and GPS directories stay empty.
    void GetThumbNail();
    // As GetThumbNail, but a JPEG thumbnail stays compressed: its bytes go
    // to ThumbnailJpeg and its size, read from the JPEG header, to
    // ThumbnailSize; Thumbnail is then null. A strip, the placeholder and a
    // JPEG whose header is not taken (decoded as GetThumbNail does) come in
    // Thumbnail as from GetThumbNail.
    void GetThumbNailCompressed();
    // A JPEG thumbnail decoded from memory, not turned; null when it cannot
    // be decoded or claims more pixels than a thumbnail may have.
    static QImage DecodeJpegThumbnail(const QByteArray& jpeg);
    // Saves the embedded thumbnail to a file the asker chooses. ret is true
    // when written or when the user cancelled.
    void SaveThumbNail(ThumbSaveAsker& asker);
    // The six plain-text blocks of IFD0 and IFDe (identity, date and
    // resolution, exposure, image and light, main-image tags, Exif tags).
    void GetInfo(QString& s1, QString& s2, QString& s3, QString& s4, QString& s5, QString& s6) const;

    // Reads these bytes as the file instead of opening fitem (tests, fuzzing,
    // benchmarks). An empty optional goes back to reading fitem.
    void setSourceBytes(std::optional<QByteArray> bytes) { source_ = std::move(bytes); }
    // The "No Thumbnail" picture to use; a worker thread gets it from the
    // GUI thread. Made on demand when not given.
    void setPlaceholder(const QImage& picture) { placeholder_ = picture; }
    static QImage makeNoThumbPicture();

    // Directory entries as walked, for tools and tests.
    const QList<IfdEntry>& ifd0Entries() const { return IFD0_Dir; }
    const QList<IfdEntry>& ifd1Entries() const { return IFD1_Dir; }
    const QList<IfdEntry>& ifdeEntries() const { return IFDe_Dir; }
    const QList<IfdEntry>& ifdgEntries() const { return IFDg_Dir; }
    // The segments as held in memory after the last operation.
    const ExifStream& segments() const { return seg_; }

    // Reads the file's first segments (or `bytes` when given) into a stream.
    // False when the file is no regular readable file or does not start
    // with the accepted segments. Also used by the quick folder probes.
    // The storage of `spare`, when it has some, is used for the bytes.
    static bool ReadSegments(const QString& path, const std::optional<QByteArray>& bytes,
                             ExifStream& out, qint64& tiffBase, QByteArray spare = {});

    // How IFD1 stores the thumbnail: Compression 6 a complete JPEG, 1 an
    // uncompressed strip; no tag or any other value, nothing we can read.
    enum class ThumbForm { None, Jpeg, Strip };
    ThumbForm thumbForm() const;

    // The thumbnail's bytes as they stand in the Exif data, when they lie
    // inside the segment: a complete JPEG (Compression 6) or an RGB strip.
    // Valid after an operation whose LoadFile succeeded.
    std::optional<QByteArray> JpegThumbnailBytes() const;
    std::optional<QByteArray> RgbStripBytes(qint64& width, qint64& height) const;

private:
    friend class ExifReaderTest;

    // ---- container and walk ----
    enum class Extent { Everything, Thumbnail };
    bool LoadFile(Extent extent = Extent::Everything);
    void InitVal();
    bool WalkDirectory(ExifStream& s, int order, qint64 pos, QList<IfdEntry>& dir, qint64& count,
                       bool isIfd0);

    // ---- directory decoders ----
    void LoadFileIFD0(ExifStream& s, int order);
    void LoadFileIFD0Orientation(ExifStream& s, int order);
    void LoadFileIFD1(ExifStream& s, int order);
    void DecodeByTagTable(ExifStream& s, int order, const QList<IfdEntry>& dir, qint64 dirPos,
                          std::span<const TagRule> rules, ExifDict& out);
    void LoadFileIFDexif(ExifStream& s, int order);
    void LoadFileIFDGPS(ExifStream& s, int order);
    void LoadFileIFDGPSLatitude(ExifStream& s, qint64 index, int order);
    void LoadFileIFDGPSLongitude(ExifStream& s, qint64 index, int order);
    // One entry of the Exif sub-directory or of the GPS directory each.
    void LoadFileIFDexifEntry(ExifStream& s, qint64 index, int order);
    void LoadFileIFDexifCounted(ExifStream& s, qint64 index, int order);
    void LoadFileIFDexifSubjectArea(ExifStream& s, qint64 index, int order);
    void LoadFileIFDGPSEntry(ExifStream& s, qint64 index, int order);

    // ---- value readers: text and numbers at an entry's value position ----
    QString ByteToASCIIe(ExifStream& s, qint64 index);
    QString ByteToASCIIg(ExifStream& s, qint64 index);
    double ByteToLongE(ExifStream& s, qint64 index, qint64 delta, int order);
    double ByteToLongG(ExifStream& s, qint64 index, qint64 delta, int order);
    double ByteToLongES(ExifStream& s, qint64 index, qint64 delta, int order);   // signed 32-bit
    double ByteToShortE(ExifStream& s, qint64 index, qint64 delta, int order);
    // UTF-16 comments follow the file's byte order, hence `order`.
    QString ByteToComment(ExifStream& s, qint64 index, int order);

    // ---- value readers: an entry's own four-byte value field ----
    static qint64 ByteOrder(int order, int n, int b0, int b1, int b2, int b3);
    static qint64 ByteOrderS(int order, int n, int b0, int b1, int b2, int b3);
    static qint64 ByteToShort(qint64 field, int order);
    static qint64 ByteTo3Bit(qint64 field, int order);
    static void ByteToShortR(qint64 field, int order, qint64& first, qint64& second);
    static qint64 ByteToChar(qint64 field, int order);
    static QString ByteToASCIIe2(qint64 field, int order);
    static qint64 ByteToLong(qint64 field, int order);
    // The comment's bytes decoded by their character code ("UTF-8", "JIS",
    // "UTF-16LE", "UTF-16BE").
    static QString EncText(const QByteArray& bytes, const QString& source);

    // Readers of any directory; the main-image and thumbnail tables use them directly.
    QString AsciiOf(ExifStream& s, const QList<IfdEntry>& dir, qint64 dirPos, qint64 index) const;
    quint32 LongAt(ExifStream& s, const QList<IfdEntry>& dir, qint64 index, qint64 delta,
                   int order) const;
    quint32 ShortAt(ExifStream& s, const QList<IfdEntry>& dir, qint64 index, qint64 delta,
                    int order) const;

    // ---- text blocks of GetInfo ----
    QString GetInfo1() const;
    QString GetInfo2() const;
    QString GetInfo3() const;
    QString GetInfo4() const;
    QString GetInfo5() const;
    QString GetInfo6() const;

    // ---- thumbnail ----
    void ReadThumbNail(bool decode);
    bool KeepThumbNailJPEG();
    bool GetThumbNailJPEG();
    bool GetThumbNailTIFF();
    bool GetThumbNailTIFFalt(const QByteArray& strip, qint64 width, qint64 height);
    void GetThumbNailOrientation();
    void GetThumbNailNoThumb();
    bool SaveThumbNailJPEG(ThumbSaveAsker& asker);
    bool SaveThumbNailTIFF(ThumbSaveAsker& asker);

    // ---- state ----
    QList<IfdEntry> IFD0_Dir;
    QList<IfdEntry> IFD1_Dir;
    QList<IfdEntry> IFDe_Dir;
    QList<IfdEntry> IFDg_Dir;
    qint64 IFD0_Max = 0;
    qint64 IFD1_Max = 0;
    qint64 IFDe_Max = 0;
    qint64 IFD0_Offset = 0;
    qint64 IFD1_Offset = 0;
    qint64 IFDe_Offset = 0;
    qint64 IFDg_Offset = 0;

    ExifStream seg_;                       // the segments of the current file
    // The previous file's segment storage, filled again by the next one: a
    // reader that serves a folder allocates it once, not once a file.
    QByteArray spare_;
    std::optional<QByteArray> source_;     // bytes read instead of fitem
    QImage placeholder_;
};
