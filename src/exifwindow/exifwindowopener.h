#pragma once
// Opening the Exif information window for one picture file: the file is
// read with a fresh reader; without Exif data (a vanished file included) the
// caution alert says so, otherwise a new window shows the four pages
// modally and is gone when it closes.

#include <QString>

class QWidget;

namespace ExifWindowOpener {

inline constexpr QStringView kNoExifMessage = u"このファイルにはExif情報が含まれていません。";

// `path` empty stands for an item that no longer exists: the alert.
void open(QWidget* parent, const QString& path);

} // namespace ExifWindowOpener
