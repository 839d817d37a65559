#pragma once
// Scroll bars whose track takes the colour of the pane they scroll. A style
// set on the chosen scroll bars only: the knob and arrows keep the desktop's
// look, every other scroll bar of the application stays standard.

#include <QColor>
#include <QList>
#include <QPointer>
#include <QProxyStyle>
#include <QScrollBar>

class QAbstractScrollArea;
class QScrollBar;

class ScrollbarBGcolor : public QProxyStyle {
    Q_OBJECT
public:
    // The colour integer (R*65536 + G*256 + B) of the track.
    ScrollbarBGcolor(qint64 colour, QObject* parent);
    // A new track colour; the scroll bars using the style repaint.
    void setColour(qint64 colour);

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;

    void applyTo(QScrollBar* bar);
    // Both scroll bars of a scroll area such as the folder tree.
    void applyTo(QAbstractScrollArea* area);

private:
    QColor colour_;
    QList<QPointer<QScrollBar>> bars_;
};
