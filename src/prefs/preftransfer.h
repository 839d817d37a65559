#pragma once
// What the preferences dialog's controls show, and the transfer between
// them and the two stores the dialog edits: the numeric preferences (gPref)
// and the print preferences of the print settings object (pPref). Pure:
// the dialog mirrors a PrefControls into its widgets and back.

#include "core/preferences.h"

#include <QMap>
#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>
#include <vector>

namespace PrefTransfer {

inline constexpr int kGlobalSize = Globals::kPrefMax + 1;

// The numeric preferences and the print preferences in the print settings'
// numbering (pPref k).
struct Stores {
    std::array<qint64, kGlobalSize>& global;
    PrintPrefs& print;
};

enum class Store { Global, Print };

// On/off rule of a check box: on for any value of 1 or more, or only for
// exactly 1 where the preference's reader tests exactly 1.
enum class OnRule { AtLeastOne, ExactlyOne };

struct ColourRow {
    const char* control;
    int index;            // gPref
};

struct CheckRow {
    const char* control;
    Store store;
    int index;
    OnRule rule;
    bool expertOnly;      // loaded and saved only in expert mode
};

// The colour wells and check boxes in the order the run loads and saves them.
const std::vector<ColourRow>& colourRows();
const std::vector<CheckRow>& checkRows();

struct Controls {
    QMap<QString, qint64> colours;   // by well name, colour integers
    QMap<QString, bool> checks;      // by check-box name
    int areaRow = 1;                 // PopupMenu1's row
    QString bottomMargin;            // TextField1, millimetres
    QString bottomMarginOpened;      // its text when the run opened
    bool dpi72 = false;              // RadioButton1; RadioButton2 otherwise
    int volumeMode = 0;              // 0 RadioButton3, 1 RadioButton4, 2 RadioButton5
    QString cutMarkAdjust;           // TextField2, millimetres, signed
    QString cutMarkAdjustOpened;     // its text when the run opened
};

// The pop-up row for a stored default area: the stored row, or the
// preference's default row where the value names none.
int shownAreaRow(qint64 stored);

Controls load(const Stores& stores, bool expert);

struct SaveResult {
    bool saved = false;
    bool volumeModeChanged = false;
    QString control;       // the field that holds an unusable value
    QString message;       // what the user is told about it
    QString explanation;
};

// Why "保存" cannot store these controls, or nothing when it can. A length
// field is checked only when its box is ticked and its text is no longer
// the one it opened with.
std::optional<SaveResult> check(const Controls& controls);

// Validates first and writes nothing when a field holds an unusable value.
SaveResult save(const Controls& controls, Stores stores, bool expert);

// A length in 0.1 mm as millimetres with one decimal.
QString tenthsToText(qint64 tenths);
// Millimetres with at most one decimal (full-width digits accepted) as
// 0.1 mm, when the text is such a number within [minTenths, maxTenths].
std::optional<qint64> textToTenths(const QString& text, qint64 minTenths, qint64 maxTenths);

inline constexpr qint64 kBottomMarginMax = 500;      // 50.0 mm
inline constexpr qint64 kCutMarkAdjustMax = 999;     // ±99.9 mm

} // namespace PrefTransfer
