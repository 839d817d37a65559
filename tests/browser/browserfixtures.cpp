/*
 * Writes the files the grid tests read: JPEGs with an Exif thumbnail, with Exif but no thumbnail,
 * with no Exif at all, and a text file. PrefGuard saves the global preferences when it is built
 * and puts them back when it is destroyed.
 */
#include "browserfixtures.h"

#include "core/appinit.h"
#include "support/jpegwriter.h"

#include <QFile>

namespace gridtest {

bool writeThumbJpeg(const QString& path, QColor colour, int orientation, QSize size)
{
    fixture::JpegSpec spec;
    spec.ifd0 = {fixture::Tag::ascii(271, "Maker")};
    spec.thumb = fixture::JpegSpec::Thumb::Jpeg;
    spec.thumbSize = size;
    QImage pict(size, QImage::Format_RGB32);
    pict.fill(colour);
    spec.thumbPicture = pict;
    spec.thumbOrientation = orientation;
    return fixture::writeJpeg(path, spec);
}

bool writeExifNoThumb(const QString& path)
{
    fixture::JpegSpec spec;
    spec.ifd0 = {fixture::Tag::ascii(271, "Maker")};
    return fixture::writeJpeg(path, spec);
}

bool writePlainJpeg(const QString& path, QSize size)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(fixture::encodeJpeg(fixture::testPattern(size))) > 0;
}

bool writeText(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write("not a picture\n") > 0;
}

// The copies of gPref and gPrefS are taken before AppInit resets colours and preferences, so the
// destructor restores what the test began with.
PrefGuard::PrefGuard() : pref_(gPref), prefS_(gPrefS)
{
    AppInit::InitColor();
    AppInit::InitPref(Qt::blue);
}

PrefGuard::~PrefGuard()
{
    gPref = pref_;
    gPrefS = prefS_;
}

} // namespace gridtest
