/*
 * Maps paths to the spellings their folders list, for disks that match names whatever their case.
 * Each Listing keeps the exact names and a case-folded index. reachedFolder walks a canonical path
 * from the root and replaces each name with its listed spelling. It lists folders on demand, or
 * for created and changed uses only the listings it has kept.
 */
#include "platform/entrynames.h"

#include <QDir>
#include <QFileInfo>

namespace Platform {

void EntryNames::Listing::add(const QString& name)
{
    // Ignoring repeats stops a name added twice from clearing its own fold as if it were a second
    // spelling.
    if (names.contains(name))
        return;
    names.insert(name);
    const QString key = name.toCaseFolded();
    const auto it = folded.find(key);
    if (it == folded.end())
        folded.insert(key, name);
    else
        it->clear();
}

QString EntryNames::Listing::spelling(const QString& name) const
{
    if (names.contains(name))
        return name;
    // Not listed as spelt, yet it exists: the folder matches names without
    // regard to case, and the one entry that matches so is the one reached.
    const QString listed = folded.value(name.toCaseFolded());
    // An empty value, from an ambiguous fold or no match, leaves the name as given.
    return listed.isEmpty() ? name : listed;
}

const EntryNames::Listing* EntryNames::listing(const QString& folder, bool list)
{
    auto it = listings_.find(folder);
    if (it != listings_.end())
        return &*it;
    if (!list)
        return nullptr;
    Listing listed;
    const QStringList names = QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QString& name : names)
        listed.add(name);
    return &*listings_.insert(folder, std::move(listed));
}

QString EntryNames::reachedFolder(const QString& canonical, bool list)
{
    QString reached;
    // Each step is looked up in the folder reached so far: "/media/card/dcim" on a card that lists
    // DCIM becomes "/media/card/DCIM".
    for (const QString& name : canonical.split(u'/', Qt::SkipEmptyParts)) {
        const Listing* in = listing(reached.isEmpty() ? QStringLiteral("/") : reached, list);
        if (!in)
            return {};
        reached += u'/' + in->spelling(name);
    }
    return reached.isEmpty() ? QStringLiteral("/") : reached;
}

QString EntryNames::reachedPath(const QString& path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QString() : reachedFolder(canonical, true);
}

QString EntryNames::listedName(const QString& path)
{
    const QFileInfo entry(path);
    const QString folder = reachedPath(entry.absolutePath());
    const Listing* in = folder.isEmpty() ? nullptr : listing(folder, true);
    return in ? in->spelling(entry.fileName()) : entry.fileName();
}

QString EntryNames::keptFolderOf(const QString& path)
{
    if (listings_.isEmpty())
        return {};
    // Only the folder is canonicalised, so the file's own name is kept even when it is a link.
    const QString canonical = QFileInfo(QFileInfo(path).absolutePath()).canonicalFilePath();
    return canonical.isEmpty() ? QString() : reachedFolder(canonical, false);
}

void EntryNames::created(const QString& path)
{
    // An empty key from keptFolderOf finds no listing, so a folder not yet listed is left alone.
    const auto it = listings_.find(keptFolderOf(path));
    if (it != listings_.end())
        it->add(QFileInfo(path).fileName());
}

void EntryNames::changed(const QString& path)
{
    listings_.remove(keptFolderOf(path));
}

bool sameEntry(const QString& a, const QString& b)
{
    // A fresh object per call, so the listings are current and the second look-up reuses folders
    // the first one listed.
    EntryNames names;
    const QString reached = names.reachedPath(a);
    return !reached.isEmpty() && reached == names.reachedPath(b);
}

} // namespace Platform
