#pragma once
// Folders of pictures for the grid's tests, made by the fixture writer.

#include "core/globals.h"

#include <QColor>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

#include <array>

namespace gridtest {

// Writes a JPEG with Exif and a thumbnail of one colour whose directory
// holds the Orientation tag (0: no tag). False when nothing was written.
bool writeThumbJpeg(const QString& path, QColor colour = Qt::red, int orientation = 0,
                    QSize size = QSize(160, 120));
// A JPEG with Exif data but no thumbnail.
bool writeExifNoThumb(const QString& path);
// A JPEG without any Exif data.
bool writePlainJpeg(const QString& path, QSize size = QSize(64, 48));
bool writeText(const QString& path);

// The default preferences for a test, and the previous ones back afterwards.
class PrefGuard {
public:
    PrefGuard();
    ~PrefGuard();
    void set(int index, int value) { gPref[static_cast<size_t>(index)] = value; }

private:
    decltype(gPref) pref_;
    decltype(gPrefS) prefS_;
};

} // namespace gridtest
