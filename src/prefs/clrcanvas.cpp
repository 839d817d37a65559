#include "prefs/clrcanvas.h"

#include "core/conversions.h"
#include "prefs/colourchooser.h"

#include <QMouseEvent>
#include <QPainter>

ClrCanvas::ClrCanvas(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    Caption = QStringLiteral("色を指定して下さい。");
}

qint64 ClrCanvas::ClrCtoI(const QColor& colour)
{
    return Globals::gClrCtoI(colour);
}

QColor ClrCanvas::ClrItoC(qint64 value)
{
    return Globals::gClrItoC(value);
}

void ClrCanvas::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    p.fillRect(rect().adjusted(1, 1, -1, -1), ClrItoC(Clr));
}

void ClrCanvas::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
}

// Like a button: the chooser opens when the press is released over the
// well, so a press dragged off the well changes nothing.
void ClrCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click)
        choose();
}

void ClrCanvas::choose()
{
    if (const auto c = PrefSeams::colourChooser().choose(this, ClrItoC(Clr), Caption))
        Clr = ClrCtoI(*c);
    update();
}
