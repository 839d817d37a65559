#pragma once
// The preferences window's controls as data: name, kind, page, place in
// content coordinates of the 540-wide window, text and initial state, in
// creation order. The dialog builds its widgets from these records.

#include <QRect>
#include <QString>

#include <vector>

namespace PrefLayout {

enum class Kind {
    PagePanel, PushButton, ColourWell, Label, CheckBox, RadioButton,
    GroupBox, PopupMenu, TextField, ListBox, Separator,
};

inline constexpr int kNoPage = -1;

struct Control {
    const char* name;
    Kind kind;
    int page;              // 0..6, kNoPage for controls of the window
    const char* parent;    // nullptr: the page (or the window); else a group box
    QRect rect;            // content coordinates
    QString text;
    int tab = 0;
    bool rightAligned = false;
    bool red = false;
    int pixelSize = 12;
    bool on = false;       // check boxes and radio buttons
};

// The 53 controls of the window in creation order; the page toolbar, the
// window's toolbar, is not among them.
const std::vector<Control>& controls();
const Control* find(const QString& name);

// Where the page panel sits and how far the bottom row keeps from the
// window's bottom edge.
inline constexpr QRect kPanelRect{70, 0, 400, 280};
inline constexpr int kSeparatorFromBottom = 60;
inline constexpr int kButtonsFromBottom = 40;

} // namespace PrefLayout
