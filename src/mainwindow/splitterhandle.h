#pragma once
// The thin vertical bar between the folder tree and the grid; dragging it
// reports the pointer's x in the parent's coordinates.

#include <QWidget>

class SplitterHandle : public QWidget {
    Q_OBJECT
public:
    explicit SplitterHandle(QWidget* parent = nullptr);

signals:
    void dragged(int parentX);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};
