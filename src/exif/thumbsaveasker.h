#pragma once
// The save dialog of the thumbnail saving, behind an interface so that the
// reader needs no widgets and tests answer it without blocking.

#include <QString>

class ThumbSaveAsker {
public:
    enum class Kind { Jpeg, Tiff };
    virtual ~ThumbSaveAsker() = default;
    // Shows the save dialog with the suggested file name and a filter for the
    // kind; returns the chosen path, or an empty string when cancelled.
    virtual QString askSavePath(const QString& suggestedName, Kind kind) = 0;
};
