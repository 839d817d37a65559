#pragma once
// exifdump --window: the rows of the Exif window's four pages, as the window
// fills them, so what it shows can be compared with other tools without a
// display.
//
//   # FILE
//   ## Exif 概要
//   タイトル <TAB>Harbour at dusk<TAB>*
//   x 解像度 <TAB>
//
// One line per row: label (with its trailing blank), TAB, value, and TAB "*"
// when the value is bold. A file without Exif data prints its header and
// "(no Exif data)", as the window shows its alert instead.

#include <QByteArray>
#include <QString>

QByteArray windowDump(const QString& path);
