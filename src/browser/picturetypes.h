#pragma once
// The enabled picture-type lists, split once into a set of extensions. A job
// takes one of these when it starts so the worker never reads the live
// preference arrays.

#include <QSet>
#include <QString>
#include <QStringList>

class PictureTypes {
public:
    PictureTypes() = default;

    // lists[i] is a list such as "JPEG:jpe;jpeg;jpg"; enabled[i] its switch.
    PictureTypes(const QStringList& lists, const QList<bool>& enabled);

    // From gPref 20 (number of lists), 21.. (switches) and gPrefS 1.. (lists).
    static PictureTypes fromPreferences();

    // The name's extension (its last "."-separated part, or the whole name
    // without a ".") is in an enabled list, compared without regard to case.
    bool accepts(const QString& fileName) const;

private:
    QSet<QString> extensions_;
};
