#pragma once
// The preferences dialog's page toolbar: six page items between two
// flexible spaces, checkable and exclusive, so the item of the page shown
// is the one pressed. The expert item is added by the dialog in expert mode.

#include <QToolBar>

class QAction;
class QActionGroup;
class QImage;

class ToolbarPrefDlg : public QToolBar {
    Q_OBJECT
public:
    explicit ToolbarPrefDlg(QWidget* parent = nullptr);

    QAction* ToolItem8 = nullptr;   // leading flexible space
    QAction* ToolItem1 = nullptr;
    QAction* ToolItem2 = nullptr;
    QAction* ToolItem3 = nullptr;
    QAction* ToolItem4 = nullptr;
    QAction* ToolItem5 = nullptr;
    QAction* ToolItem6 = nullptr;
    QAction* ToolItem9 = nullptr;   // trailing flexible space

    // The page items 1..6 in page order.
    QAction* pageItem(int page) const;
    // Makes a page item of the toolbar's kind (checkable, in the exclusive group).
    QAction* makePageItem(const QString& name, const QString& caption, const QImage* icon);
    // Inserts an item before the trailing flexible space.
    void insertBeforeTrailingSpace(QAction* item);

    static void setIcon(QAction* item, const QImage* picture);

private:
    QAction* addSpace(const QString& name);
    QActionGroup* group_;
};
