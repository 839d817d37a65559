/*
 * Paints the groove of each scroll bar handed to applyTo in one colour, and lets a copy of the
 * application's style draw the knob and arrows over it. Every other control is drawn by the base
 * style unchanged.
 */
#include "mainwindow/scrollbarbgcolor.h"

#include "core/conversions.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPainter>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionSlider>

ScrollbarBGcolor::ScrollbarBGcolor(qint64 colour, QObject* parent)
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name())),
      colour_(Globals::gClrItoC(colour))
{
    setParent(parent);
}

void ScrollbarBGcolor::setColour(qint64 colour)
{
    colour_ = Globals::gClrItoC(colour);
    // QPointer lets scroll bars destroyed since applyTo be skipped.
    for (const QPointer<QScrollBar>& bar : std::as_const(bars_)) {
        if (bar)
            bar->update();
    }
}

void ScrollbarBGcolor::drawComplexControl(ComplexControl control,
                                          const QStyleOptionComplex* option, QPainter* painter,
                                          const QWidget* widget) const
{
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control != CC_ScrollBar || !bar) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const QRect groove = subControlRect(control, bar, SC_ScrollBarGroove, widget);
    painter->fillRect(groove, colour_);
    // The base style paints the rest over our track: knob and arrows only.
    QStyleOptionSlider rest(*bar);
    // The page areas are dropped along with the groove so the base style cannot paint over the
    // fill.
    rest.subControls &= ~(SC_ScrollBarGroove | SC_ScrollBarAddPage | SC_ScrollBarSubPage);
    QProxyStyle::drawComplexControl(control, &rest, painter, widget);
}

void ScrollbarBGcolor::applyTo(QScrollBar* bar)
{
    if (!bar)
        return;
    // The bar is remembered so setColour can repaint it; applying it twice lists it twice.
    bar->setStyle(this);
    bars_.append(bar);
}

void ScrollbarBGcolor::applyTo(QAbstractScrollArea* area)
{
    if (!area)
        return;
    applyTo(area->verticalScrollBar());
    applyTo(area->horizontalScrollBar());
}
