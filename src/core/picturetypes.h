#pragma once
// The picture-file test: a file counts as a picture when its extension
// matches, ignoring case, an extension of an enabled picture-type list
// ("JPEG:jpe;jpeg;jpg": the type code before ':' is not used).

#include <QString>
#include <QStringList>

class PictureTypeMatcher {
public:
    // The lists and switches as the preferences hold them now: lists 1 up to
    // gPref 20 (at most 50), list i in use when gPref(20 + i) is exactly 1.
    static PictureTypeMatcher fromPreferences();

    // The extensions of the given enabled lists.
    explicit PictureTypeMatcher(const QStringList& enabledLists);

    bool matches(const QString& fileName) const;

    const QStringList& extensions() const { return extensions_; }

private:
    QStringList extensions_;
};

namespace Globals {

// Picture test of a file name against the current preferences.
bool gChkGxExt(const QString& name);

// The same; the type code is accepted and plays no part.
bool gChkGx(const QString& typeCode, const QString& name);

} // namespace Globals
