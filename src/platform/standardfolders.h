#pragma once
// Folders the application keeps or starts from.

#include <QByteArray>
#include <QString>

#include <optional>

namespace Platform {

// The application's own settings folder, $XDG_CONFIG_HOME/Zizuvarore. It may
// not exist yet; whoever writes into it creates it.
QString preferencesFolder();

// The user's desktop folder, or the home folder when there is none.
QString desktopFolder();

// True only for an existing regular file (not a FIFO, device or folder), so
// reading it can neither block nor be endless.
bool isRegularFile(const QString& path);

// The whole of a settings file, or nothing when it is not a regular file or
// holds more than maxSize bytes: a FIFO or device would block the opening, a
// huge file is not one of ours.
std::optional<QByteArray> readSettingsFile(const QString& path, qint64 maxSize);

// Writes a file whole, or leaves the earlier one as it was: a short write (a
// full disk, a file size limit) fails instead of putting a cut file in its
// place. A link is followed, as the user's settings may live elsewhere.
bool writeWholeFile(const QString& path, const QByteArray& bytes);

// The settings files' name for writeWholeFile.
inline bool writeSettingsFile(const QString& path, const QByteArray& bytes)
{
    return writeWholeFile(path, bytes);
}

// A file of the user's (an exported thumbnail): new, or replacing an existing
// regular file, whole or not at all; never through a symbolic link, never
// over anything but a regular file.
bool writeUserFile(const QString& path, const QByteArray& bytes);

} // namespace Platform
