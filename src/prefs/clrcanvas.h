#pragma once
// A colour well: a swatch in a thin black frame that opens the colour
// chooser when clicked. It keeps its colour as a colour integer and tells
// its window nothing; the window reads Clr when it needs the colour.

#include <QWidget>
#include <QtGlobal>

class ClrCanvas : public QWidget {
    Q_OBJECT
public:
    explicit ClrCanvas(QWidget* parent = nullptr);

    // Stores the colour integer; the caller asks for a redraw itself.
    qint64 Clr = 0;
    QString Caption;

    static qint64 ClrCtoI(const QColor& colour);
    static QColor ClrItoC(qint64 value);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void choose();
    bool pressed_ = false;
};
