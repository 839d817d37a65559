#include "platform/entrynames.h"

#include <QDir>
#include <QFileInfo>

namespace Platform {

QString EntryNames::reachedPath(const QString& path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (canonical.isEmpty())
        return {};
    QString reached;
    for (const QString& name : canonical.split(u'/', Qt::SkipEmptyParts))
        reached += u'/' + listedName(reached.isEmpty() ? QStringLiteral("/") : reached, name);
    return reached.isEmpty() ? QStringLiteral("/") : reached;
}

QString EntryNames::listedName(const QString& folder, const QString& name)
{
    auto it = listings_.find(folder);
    if (it == listings_.end()) {
        const QStringList names = QDir(folder).entryList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
        it = listings_.insert(folder, QSet<QString>(names.begin(), names.end()));
    }
    if (it->contains(name))
        return name;
    // Not listed as spelt, yet it exists: the folder matches names without
    // regard to case, and the one entry that matches so is the one reached.
    QString listed;
    int matches = 0;
    for (const QString& entry : *it) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0) {
            listed = entry;
            ++matches;
        }
    }
    return matches == 1 ? listed : name;
}

bool sameEntry(const QString& a, const QString& b)
{
    EntryNames names;
    const QString reached = names.reachedPath(a);
    return !reached.isEmpty() && reached == names.reachedPath(b);
}

} // namespace Platform
