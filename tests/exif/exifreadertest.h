/*
 * Exposes the exifGPS reader's internals to tests through static forwarding helpers, so a test can
 * call one value decoder with chosen bytes, offsets and byte order without parsing a whole file.
 * setDir seeds one directory's entry list, count and position plus the TIFF base, and the
 * per-directory wrappers then read values through that state. readExif and readThumb instead run a
 * full read over an in-memory byte array and return the reader so its results can be inspected.
 */
#pragma once
// Fixture with access to the reader's private value readers and walk state.

#include "exif/exifgps.h"
#include "support/jpegwriter.h"

#include <gtest/gtest.h>

class ExifReaderTest : public ::testing::Test {
protected:
    // Selects which of the four directory slots setDir fills.
    enum class Dir { Ifd0, Ifd1, Exif, Gps };

    // Decoders for loose bytes and byte order; each wrapper forwards its arguments unchanged and
    // adds no behaviour of its own.
    static qint64 ByteOrder(int o, int n, int b0, int b1, int b2, int b3) { return exifGPS::ByteOrder(o, n, b0, b1, b2, b3); }
    static qint64 ByteOrderS(int o, int n, int b0, int b1, int b2, int b3) { return exifGPS::ByteOrderS(o, n, b0, b1, b2, b3); }
    static qint64 ByteToShort(qint64 f, int o) { return exifGPS::ByteToShort(f, o); }
    static qint64 ByteTo3Bit(qint64 f, int o) { return exifGPS::ByteTo3Bit(f, o); }
    static void ByteToShortR(qint64 f, int o, qint64& a, qint64& b) { exifGPS::ByteToShortR(f, o, a, b); }
    static qint64 ByteToChar(qint64 f, int o) { return exifGPS::ByteToChar(f, o); }
    static QString ByteToASCIIe2(qint64 f, int o) { return exifGPS::ByteToASCIIe2(f, o); }
    static qint64 ByteToLong(qint64 f, int o) { return exifGPS::ByteToLong(f, o); }
    static QString EncText(const QByteArray& b, const QString& s) { return exifGPS::EncText(b, s); }

    // A reader whose chosen directory holds `entries` at file position
    // dirPos, with the TIFF base at `base`, reading from `bytes`.
    static void setDir(exifGPS& r, Dir d, const QList<IfdEntry>& entries, qint64 dirPos, qint64 base)
    {
        // The base offset is a single field shared by every directory, while only the selected
        // directory's slot is replaced; the other three keep whatever they held.
        r.offset = base;
        switch (d) {
        // Max is taken from the list size, so the stored count always matches the entries given.
        case Dir::Ifd0: r.IFD0_Dir = entries; r.IFD0_Max = entries.size(); r.IFD0_Offset = dirPos; break;
        case Dir::Ifd1: r.IFD1_Dir = entries; r.IFD1_Max = entries.size(); r.IFD1_Offset = dirPos; break;
        case Dir::Exif: r.IFDe_Dir = entries; r.IFDe_Max = entries.size(); r.IFDe_Offset = dirPos; break;
        case Dir::Gps: r.IFDg_Dir = entries; r.IFDg_Max = entries.size(); r.IFDg_Offset = dirPos; break;
        }
    }
    // The IFD0 and IFD1 readers go through the generic AsciiOf with their own list and position;
    // the Exif and GPS versions take no directory arguments.
    static QString ascii0(exifGPS& r, ExifStream& s, qint64 i) { return r.AsciiOf(s, r.IFD0_Dir, r.IFD0_Offset, i); }
    static QString ascii1(exifGPS& r, ExifStream& s, qint64 i) { return r.AsciiOf(s, r.IFD1_Dir, r.IFD1_Offset, i); }
    static QString asciie(exifGPS& r, ExifStream& s, qint64 i) { return r.ByteToASCIIe(s, i); }
    static QString asciig(exifGPS& r, ExifStream& s, qint64 i) { return r.ByteToASCIIg(s, i); }
    static double longG(exifGPS& r, ExifStream& s, qint64 i, qint64 d, int o) { return r.ByteToLongG(s, i, d, o); }
    // long0 passes the IFD0 list to the generic LongAt, and short0 does the same with ShortAt; the
    // E, ES and G variants take no directory argument.
    static double long0(exifGPS& r, ExifStream& s, qint64 i, qint64 d, int o) { return r.LongAt(s, r.IFD0_Dir, i, d, o); }
    static double longE(exifGPS& r, ExifStream& s, qint64 i, qint64 d, int o) { return r.ByteToLongE(s, i, d, o); }
    static double longES(exifGPS& r, ExifStream& s, qint64 i, qint64 d, int o) { return r.ByteToLongES(s, i, d, o); }
    static double shortE(exifGPS& r, ExifStream& s, qint64 i, qint64 d, int o) { return r.ByteToShortE(s, i, d, o); }
    static double short0(exifGPS& r, ExifStream& s, qint64 i, qint64 d, int o) { return r.ShortAt(s, r.IFD0_Dir, i, d, o); }
    static QString comment(exifGPS& r, ExifStream& s, qint64 i, int o) { return r.ByteToComment(s, i, o); }
    static qint64 ifd0Max(const exifGPS& r) { return r.IFD0_Max; }
    static qint64 ifd1Max(const exifGPS& r) { return r.IFD1_Max; }
    static qint64 ifdeMax(const exifGPS& r) { return r.IFDe_Max; }
    static qint64 ifd1Offset(const exifGPS& r) { return r.IFD1_Offset; }

    // Reads `bytes` as a file with GetExif.
    static exifGPS readExif(const QByteArray& bytes)
    {
        // The source bytes must be set before GetExif reads them; the reader is returned by value
        // together with its parse state.
        exifGPS r;
        r.setSourceBytes(bytes);
        r.GetExif();
        return r;
    }
    // Reads `bytes` with GetThumbNail, or GetThumbNailCompressed.
    static exifGPS readThumb(const QByteArray& bytes, bool orientation = true, bool noThumb = false,
                             bool compressed = false)
    {
        exifGPS r;
        // Both flags are set before the bytes and the read, so the thumbnail step runs with them;
        // Orientation defaults to on and NoThumb to off.
        r.Orientation = orientation;
        r.NoThumb = noThumb;
        r.setSourceBytes(bytes);
        if (compressed)
            r.GetThumbNailCompressed();
        else
            r.GetThumbNail();
        return r;
    }
};
