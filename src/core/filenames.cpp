/*
 * Splits file names at their last dot and answers the folder test: "a.b.jpg" gives body "a.b" and
 * extension "jpg".
 */
#include "core/filenames.h"

#include <QFileInfo>

namespace Globals {

void gExtractBodyAndExtn(const QString& name, QString& body, QString& extension)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot < 0) {
        body = name;
        return;
    }
    body = name.left(dot);
    extension = name.mid(dot + 1);
}

QString gExtractExtn(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? QString() : name.mid(dot + 1);
}

bool gDottedFI(const QString& name)
{
    return name.startsWith(u'.');
}

bool gFileMatch(const QString& path, const QString& creator, const QString& type)
{
    // An empty path fails before touching the disk; an existing folder passes only with the codes
    // "MACS" and "fold".
    if (path.isEmpty() || !QFileInfo(path).isDir())
        return false;
    return creator.compare(QLatin1String("MACS"), Qt::CaseInsensitive) == 0
        && type.compare(QLatin1String("fold"), Qt::CaseInsensitive) == 0;
}

} // namespace Globals
