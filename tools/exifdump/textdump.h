#pragma once
// exifdump --text: the six plain-text blocks of each file, under header lines
// naming the file and the blocks.

#include <QByteArray>
#include <QString>
#include <QStringView>

class exifGPS;

enum class TextDumpMode {
    Readable,   // line ends as "\n", control characters escaped
    Raw,        // the blocks' exact bytes (UTF-8, carriage returns)
};

// Carriage returns become line ends; every other control character is shown
// as an escape, so a stored text cannot drive the terminal.
QString readableText(QStringView text);

// Reads `path` with `reader` and renders its six blocks.
QByteArray textDump(exifGPS& reader, const QString& path, TextDumpMode mode);
