#pragma once
// The application's file types: a name other code refers to, the file-name
// extensions and the classic four-character type and creator codes. Linux
// keeps no such codes on files; the save dialogs use the extensions.

#include <QList>
#include <QString>
#include <QStringList>

struct FileType {
    QString name;          // "image/jpeg", "prefFile", ...
    QString extensions;    // ".jpe;.jpeg;.jpg", empty when none
    QString macType;       // "JPEG"
    QString macCreator;    // "????"
    QString mimeType;      // always empty
    QString conformsTo;    // always empty
    bool imported = true;

    // The extensions without their dots: {"jpe", "jpeg", "jpg"}.
    QStringList extensionList() const;
    // A file-dialog filter such as "image/jpeg (*.jpe *.jpeg *.jpg)".
    QString dialogFilter() const;
};

namespace FileTypes {

// Builds the table; called once at start-up before the application object.
// Calling it again rebuilds the same table.
void _Initialize();

const FileType& SpecialAny();
const FileType& ImageJpeg();
const FileType& ImageTiff();
const FileType& ImagePict();
const FileType& ImageGif();
const FileType& ImagePng();
const FileType& PrefFile();
const FileType& SpecialFolder();
const FileType& ImageJpegX();
const FileType& ImageTiffX();
const FileType& ImageJpeg9();
const FileType& ImageTiff9();

// All twelve types in table order.
const QList<FileType>& pAllFileTypes();

} // namespace FileTypes
