/*
 * A handle with a split cursor that turns left-button drags into the pointer's x in its parent's
 * coordinates.
 */
#include "mainwindow/splitterhandle.h"

#include <QMouseEvent>

SplitterHandle::SplitterHandle(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Canvas2"));
    setCursor(Qt::SplitHCursor);
    setFocusPolicy(Qt::NoFocus);
}

void SplitterHandle::mousePressEvent(QMouseEvent* event)
{
    // Accepting the press keeps the moves that follow on this widget.
    event->accept();
}

void SplitterHandle::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    emit dragged(mapToParent(event->position().toPoint()).x());
}
