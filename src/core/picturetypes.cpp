#include "core/picturetypes.h"

#include "core/globals.h"

#include <algorithm>

PictureTypeMatcher PictureTypeMatcher::fromPreferences()
{
    QStringList enabled;
    const qint64 count = std::clamp<qint64>(gPref[prefTypeListCount], 0, Globals::kPrefSMax);
    for (int i = 1; i <= count; ++i) {
        if (gPref[prefTypeListCount + i] == 1)
            enabled.append(gPrefS[i]);
    }
    return PictureTypeMatcher(enabled);
}

PictureTypeMatcher::PictureTypeMatcher(const QStringList& enabledLists)
{
    for (const QString& list : enabledLists) {
        // Only the text between the first and a second ':' lists extensions.
        const QString part = list.section(u':', 1, 1);
        // An empty field would make every name ending in '.' a picture.
        extensions_.append(part.split(u';', Qt::SkipEmptyParts));
    }
}

bool PictureTypeMatcher::matches(const QString& fileName) const
{
    // A name without a dot is its own extension.
    const qsizetype dot = fileName.lastIndexOf(u'.');
    const QString ext = dot < 0 ? fileName : fileName.mid(dot + 1);
    if (ext.isEmpty())
        return false;
    return std::any_of(extensions_.cbegin(), extensions_.cend(), [&ext](const QString& e) {
        return ext.compare(e, Qt::CaseInsensitive) == 0;
    });
}

namespace Globals {

bool gChkGxExt(const QString& name)
{
    return PictureTypeMatcher::fromPreferences().matches(name);
}

bool gChkGx(const QString& /*typeCode*/, const QString& name)
{
    return gChkGxExt(name);
}

} // namespace Globals
