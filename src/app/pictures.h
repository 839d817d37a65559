#pragma once
// The application's own small pictures: icons of the preferences pages, the
// print-list badge and fallback icons of the folder tree. Each is loaded on
// first use and the same picture is handed out from then on.

#include <QHash>
#include <QImage>
#include <QString>
#include <functional>
#include <memory>
#include <mutex>

class PictureCache {
public:
    using Loader = std::function<QImage(const QString& fileName)>;
    explicit PictureCache(Loader loader);

    // The picture of that file, or nullptr when it cannot be loaded; a
    // failed load is tried again on the next call.
    const QImage* get(const QString& fileName);

private:
    Loader loader_;
    std::mutex mutex_;
    QHash<QString, std::shared_ptr<const QImage>> cache_;
};

namespace Pictures {

// Loads from the application's resources by file name ("prtBadge.png").
const QImage* byFileName(const QString& fileName);

// Preferences pages.
const QImage* color1();       // "color.png"
const QImage* picture1();     // "picture.png"
const QImage* camera();
const QImage* printer2();
const QImage* printer();
const QImage* advanced();
const QImage* user();
const QImage* color2L();
const QImage* picture2L();
const QImage* camera2L();
const QImage* printer22L();
const QImage* printer2L();
const QImage* advanced2L();
const QImage* userR2L();
// Thumbnail grid and folder tree.
const QImage* prtBadge();
const QImage* foldiM16();
const QImage* foldiY16();
const QImage* volMY();

} // namespace Pictures
