#pragma once
// Does a folder directly hold a picture the grid would show with its Exif
// thumbnail? Reads no more than each file's first segments.

#include <QString>
#include <functional>
#include <memory>

// Whether one file yields an Exif thumbnail; with noThumb a file with Exif
// data but no thumbnail counts too. Must be safe to call from any thread.
class ThumbnailProbe {
public:
    virtual ~ThumbnailProbe() = default;
    virtual bool yieldsThumbnail(const QString& file, bool noThumb) const = 0;
};

struct PictureFolderTest {
    // Shared: a test left waiting on a volume keeps its probe.
    std::shared_ptr<const ThumbnailProbe> probe;
    // Picture-type test on a file name (the enabled picture-type lists).
    std::function<bool(const QString& name)> isPictureName;
    bool noThumb = false;

    // True at the first file that yields a thumbnail; subfolders are not
    // looked into. The stop test is asked between files.
    bool holdsPictures(const QString& folder, const std::function<bool()>& stop = {}) const;
};
