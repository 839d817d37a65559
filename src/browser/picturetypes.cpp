/*
 * Builds one set of case-folded extensions from the enabled picture-type lists and tests file
 * names against it.
 */
#include "browser/picturetypes.h"

#include "app/globals.h"

#include <algorithm>

PictureTypes::PictureTypes(const QStringList& lists, const QList<bool>& enabled)
{
    for (qsizetype i = 0; i < lists.size() && i < enabled.size(); ++i) {
        if (!enabled[i])
            continue;
        const QString& list = lists[i];
        // Text up to the first colon is the type's name and is skipped; a list with no colon adds
        // nothing. Example: "JPEG:jpe;jpeg;jpg" adds jpe, jpeg and jpg.
        const qsizetype colon = list.indexOf(QLatin1Char(':'));
        const QString exts = colon < 0 ? QString() : list.mid(colon + 1);
        for (const QString& e : exts.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            extensions_.insert(e.toCaseFolded());
    }
}

PictureTypes PictureTypes::fromPreferences()
{
    // The count is a stored preference: keep it inside both arrays.
    const int count = std::clamp(gPref[prefTypeListCount], 0,
                                 std::min<int>(Globals::kPrefSMax, Globals::kPrefMax - prefTypeListCount));
    QStringList lists;
    QList<bool> enabled;
    for (int i = 1; i <= count; ++i) {
        lists << gPrefS[i];
        enabled << (gPref[prefTypeListCount + i] == 1);
    }
    return PictureTypes(lists, enabled);
}

bool PictureTypes::accepts(const QString& fileName) const
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    // A name without a dot is compared whole; "a.tar.JPG" compares "jpg".
    const QString ext = dot < 0 ? fileName : fileName.mid(dot + 1);
    return extensions_.contains(ext.toCaseFolded());
}
