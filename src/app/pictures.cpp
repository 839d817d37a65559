/*
 * Hands out the application's bundled pictures by file name. Each picture is loaded once into a
 * cache shared by the process and kept there. byFileName owns one function-local cache whose
 * loader reads from the resource folder. Each named accessor only passes its fixed file name.
 */
#include "app/pictures.h"

// Static libraries need their resources registered by hand.
static void initPictureResources()
{
    Q_INIT_RESOURCE(resources);
}

PictureCache::PictureCache(Loader loader) : loader_(std::move(loader)) {}

const QImage* PictureCache::get(const QString& fileName)
{
    // The lock is held across the load, so two threads asking for the same new name load it only
    // once.
    const std::lock_guard<std::mutex> lock(mutex_);
    if (const auto it = cache_.constFind(fileName); it != cache_.constEnd())
        return it->get();
    QImage image = loader_ ? loader_(fileName) : QImage();
    // A failed load is not stored, so the next call for that name loads again.
    if (image.isNull())
        return nullptr;
    auto stored = std::make_shared<const QImage>(std::move(image));
    cache_.insert(fileName, stored);
    return stored.get();
}

namespace Pictures {

const QImage* byFileName(const QString& fileName)
{
    // The function-local static is built once, on first call, and C++ makes that first
    // construction thread-safe.
    static PictureCache cache([](const QString& name) {
        initPictureResources();
        // The name is appended to the resource prefix: "prtBadge.png" is read from
        // ":/pictures/prtBadge.png".
        return QImage(QStringLiteral(":/pictures/") + name);
    });
    return cache.get(fileName);
}

// Each accessor returns nullptr when its file is missing from the resources.
const QImage* color1() { return byFileName(QStringLiteral("color.png")); }
const QImage* picture1() { return byFileName(QStringLiteral("picture.png")); }
const QImage* camera() { return byFileName(QStringLiteral("camera.png")); }
const QImage* printer2() { return byFileName(QStringLiteral("printer2.png")); }
const QImage* printer() { return byFileName(QStringLiteral("printer.png")); }
const QImage* advanced() { return byFileName(QStringLiteral("advanced.png")); }
const QImage* user() { return byFileName(QStringLiteral("user.png")); }
const QImage* color2L() { return byFileName(QStringLiteral("color2L.png")); }
const QImage* picture2L() { return byFileName(QStringLiteral("picture2L.png")); }
const QImage* camera2L() { return byFileName(QStringLiteral("camera2L.png")); }
const QImage* printer22L() { return byFileName(QStringLiteral("printer22L.png")); }
const QImage* printer2L() { return byFileName(QStringLiteral("printer2L.png")); }
const QImage* advanced2L() { return byFileName(QStringLiteral("advanced2L.png")); }
const QImage* userR2L() { return byFileName(QStringLiteral("userR2L.png")); }
const QImage* prtBadge() { return byFileName(QStringLiteral("prtBadge.png")); }
const QImage* foldiM16() { return byFileName(QStringLiteral("foldiM16.png")); }
const QImage* foldiY16() { return byFileName(QStringLiteral("foldiY16.png")); }
const QImage* volMY() { return byFileName(QStringLiteral("volMY.png")); }

} // namespace Pictures
