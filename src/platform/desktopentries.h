#pragma once
// Installed applications as the desktop knows them: desktop entry files
// ("*.desktop") in the XDG application folders.

#include <QString>
#include <QStringList>

namespace Platform {

// $XDG_DATA_HOME/applications, then each $XDG_DATA_DIRS entry's
// applications folder, in the order the desktop searches them.
QStringList applicationFolders();

// The path of the first file named fileName in the folders, or an empty
// string. Only plain names are looked up: a name with a '/' finds nothing.
QString findDesktopEntry(const QString& fileName, const QStringList& folders);

// The value of key in the "[Desktop Entry]" group of the file, or an empty
// string when the file, the group or the key is missing.
QString desktopEntryValue(const QString& path, const QString& key);

// True for a readable desktop entry of an application ("Type=Application").
bool isApplicationEntry(const QString& path);

} // namespace Platform
