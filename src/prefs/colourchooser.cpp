/*
 * Supplies the chooser the colour wells use: the one installed with setColourChooser, else a
 * QColorDialog-based one created on first use.
 */
#include "prefs/colourchooser.h"

#include <QColorDialog>

namespace {

class DialogChooser : public ColourChooser {
public:
    std::optional<QColor> choose(QWidget* parent, const QColor& start, const QString& prompt) override
    {
        const QColor c = QColorDialog::getColor(start, parent, prompt);
        // getColor gives an invalid colour on cancel, which becomes nullopt.
        if (!c.isValid())
            return std::nullopt;
        return c;
    }
};

ColourChooser* gInstalled = nullptr;

} // namespace

namespace PrefSeams {

ColourChooser& colourChooser()
{
    static DialogChooser dialog;
    return gInstalled ? *gInstalled : dialog;
}

void setColourChooser(ColourChooser* chooser)
{
    gInstalled = chooser;
}

} // namespace PrefSeams
