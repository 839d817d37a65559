#pragma once
// The colour chooser behind the colour wells: the platform's colour dialog
// in the application, a stand-in that answers at once in tests.

#include <QColor>
#include <QString>

#include <optional>

class QWidget;

class ColourChooser {
public:
    virtual ~ColourChooser() = default;
    // The chosen colour, or nothing when the user cancelled. No alpha is
    // offered.
    virtual std::optional<QColor> choose(QWidget* parent, const QColor& start, const QString& prompt) = 0;
};

namespace PrefSeams {

ColourChooser& colourChooser();
// Replaces the chooser (not owned); nullptr restores the colour dialog.
void setColourChooser(ColourChooser* chooser);

} // namespace PrefSeams
