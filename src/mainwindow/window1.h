#pragma once
// The browser's one main window: folder tree, thumbnail grid, progress
// controls, menus and toolbar.

#include <QMainWindow>

class Window1 : public QMainWindow {
    Q_OBJECT
public:
    explicit Window1(QWidget* parent = nullptr);
    ~Window1() override;

    // The one main window, created on first use.
    static Window1* instance();

protected:
    void closeEvent(QCloseEvent* event) override;
};
