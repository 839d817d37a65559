/*
 * Works out the grid label's text and position. A label that fits between 4-pixel margins is
 * centred; a longer one is marked compact, with a box to clear and a spot for the dots.
 */
#include "browser/gridlabel.h"

#include "core/filenames.h"

namespace GridLabel {

QString labelText(const QString& fname, bool showExtension)
{
    if (showExtension)
        return fname;
    QString body;
    QString extension;
    Globals::gExtractBodyAndExtn(fname, body, extension);
    return body;
}

QString visibleText(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c.category() != QChar::Other_Control)
            out.append(c);
    }
    return out;
}

Placement place(int textWidth, int x, int y, int w, int h)
{
    Placement p;
    p.baseline = y + h + kFontSize + 2;
    // Example: w 100 and text 60 fit (60 < 92), so textX = x + 4 + 16.
    if (textWidth < w - 8) {
        p.textX = x + 4 + (w - 8 - textWidth) / 2.0;
        return p;
    }
    p.compact = true;
    p.textX = x + 4;
    p.box = QRect(x, y + h + 2, w, kFontSize + 5);
    p.clipRight = x + w - kCutFromRight;
    p.dotsX = x + w - kDotsFromRight;
    return p;
}

} // namespace GridLabel
