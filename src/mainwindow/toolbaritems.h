#pragma once
// The main toolbar's items: the fixed table of tags, identifiers, labels and
// pictures, the identifier lists offered for customisation and the default
// arrangement. Widget-free, so the rules can be tested on their own.

#include <QString>
#include <QStringList>
#include <span>

namespace ToolbarItems {

inline constexpr int kFirstTag = 601;
inline constexpr int kLastTag = 610;

// Tags of the items; the window dispatches and enables by these.
enum Tag : int {
    PageSetup = 601,
    RotateL = 602,
    RotateR = 603,
    Exif = 604,
    AddList = 605,
    DelList = 606,
    PrintSetup = 607,
    Print = 608,
    Pref = 609,
    ListReload = 610,
};

// Layout entries that are not items. The names are kept from the stored
// arrangement format so saved arrangements stay readable.
inline constexpr const char* kSpaceItem = "NSToolbarSpaceItem";
inline constexpr const char* kFlexibleSpaceItem = "NSToolbarFlexibleSpaceItem";

struct ItemDef {
    int tag;
    const char* identifier;   // part of the stored arrangement: never change
    const char* label;        // label under the icon and in the palette
    const char* toolTip;
    const char* themeIcon;    // freedesktop icon name, used when the theme has it
    const char* fallback;     // our own picture in the resources
};

std::span<const ItemDef> table();
const ItemDef* byTag(int tag);
// Identifiers are matched without regard to letter case.
const ItemDef* byIdentifier(const QString& identifier);
// Resource path of an item's own picture, e.g. ":/toolbar/printer1.svg".
QString fallbackPath(const ItemDef& def);

// What the customisation may offer, in palette order.
QStringList allowedIdentifiers();
// The arrangement of a first start: reload (610) is only offered, not shown.
QStringList defaultIdentifiers();

bool isSpace(const QString& identifier);
// Keeps what can be shown: known items once each (first place wins) and any
// number of spaces; unknown identifiers are dropped.
QStringList sanitize(const QStringList& identifiers);

} // namespace ToolbarItems
