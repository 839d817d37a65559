#pragma once
// The one owner of the preferences: the numeric and string arrays (gPref,
// gPrefS, still readable by index as before), the print preferences in the
// print settings' own numbering, the defaults and the preferences file.
//
// Writing a value changes nothing on screen by itself. Whoever stores new
// values for the user to see (the preferences dialog when it is saved) calls
// commit() once afterwards; commit() emits changed(), and the main window,
// the grid, the folder tree, the scroll bars and printing take over the new
// values there. Nothing needs to poll the arrays while painting.

#include "core/globals.h"

#include <QColor>
#include <QObject>
#include <QString>

class Preferences : public QObject {
    Q_OBJECT
public:
    static Preferences& instance();

    // Numbers by gPref index, texts by gPrefS index. Reading outside the
    // arrays gives 0 or an empty text; writing there is ignored.
    qint64 value(int index) const;
    void setValue(int index, qint64 value);
    QString text(int index) const;
    void setText(int index, const QString& text);
    // A colour entry (prefBkClr, prefSeClr, ...) as an opaque colour.
    QColor colour(int index) const;

    // The print preferences as the print settings number them: k is gPref
    // k + 60, except 32 and 33, which are gPref 74 and 75. The eleven
    // entries are 3, 5..9, 11..13, 32 and 33; printIndex gives -1 for the rest.
    static int printIndex(int k);
    qint64 printValue(int k) const;
    void setPrintValue(int k, qint64 value);

    // The defaults; the selection colour default is the desktop's highlight.
    // The palettes (gClr) must be filled first.
    void setDefaults(const QColor& highlight);
    // Reads the preferences file of the folder over the current values
    // ("pref2", or the legacy "pref"); a file that is not well formed is
    // ignored whole.
    void load(const QString& folder);
    // Writes "pref2" atomically; false (earlier file intact) on failure.
    bool save(const QString& folder) const;

    // Call once after storing the values of a save of the preferences:
    // emits changed().
    void commit();

signals:
    void changed();

private:
    Preferences() = default;
};

// The print preferences read and written by the print settings' numbering
// (pPref k), straight in the preferences; the indexes with no preference
// behind them keep a value of their own that nothing else sees, and an
// index outside 0..50 reads 0 and keeps nothing.
class PrintPrefs {
public:
    static constexpr int kSize = 51;   // pPref 0..50

    qint64 operator[](int k) const;
    qint64& operator[](int k);

private:
    std::array<qint64, kSize> unused_{};
    qint64 sink_ = 0;
};
