#include "mainwindow/scrollbarbgcolor.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPainter>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionSlider>

ScrollbarBGcolor::ScrollbarBGcolor(std::function<int()> colour, QObject* parent)
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name())),
      colour_(std::move(colour))
{
    setParent(parent);
}

void ScrollbarBGcolor::drawComplexControl(ComplexControl control,
                                          const QStyleOptionComplex* option, QPainter* painter,
                                          const QWidget* widget) const
{
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control != CC_ScrollBar || !bar || !colour_) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const QRect groove = subControlRect(control, bar, SC_ScrollBarGroove, widget);
    painter->fillRect(groove, QColor::fromRgb(QRgb(colour_() & 0xFFFFFF)));
    // The base style paints the rest over our track: knob and arrows only.
    QStyleOptionSlider rest(*bar);
    rest.subControls &= ~(SC_ScrollBarGroove | SC_ScrollBarAddPage | SC_ScrollBarSubPage);
    QProxyStyle::drawComplexControl(control, &rest, painter, widget);
}

void ScrollbarBGcolor::applyTo(QScrollBar* bar)
{
    if (bar)
        bar->setStyle(this);
}

void ScrollbarBGcolor::applyTo(QAbstractScrollArea* area)
{
    if (!area)
        return;
    applyTo(area->verticalScrollBar());
    applyTo(area->horizontalScrollBar());
}
