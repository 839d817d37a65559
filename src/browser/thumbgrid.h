#pragma once
// The thumbnail grid: the view and painter of a ThumbListModel. It lays the
// model's items out in rows, paints them with their print badges and
// selection frames, turns presses into selections, scrolls with the
// window's scroll bar, offers the full label as a tool tip and shows the
// contextual menu with the window's shared command actions. It is inert
// while the model is locked by a job: it paints only its background and
// ignores presses and tool tips.

#include "browser/gridpainter.h"
#include "browser/tooltiptracker.h"

#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

class QAction;
class QMenu;
class QScrollBar;
class ThumbListModel;

// The commands of the contextual menu: the very actions of the menu bar and
// the toolbar, owned by the controllers that own the commands.
struct GridContextActions {
    QPointer<QAction> rotateLeft;
    QPointer<QAction> rotateRight;
    QPointer<QAction> exifInfo;
    QPointer<QAction> addToPrintList;
    QPointer<QAction> removeFromPrintList;
};

class ThumbGrid : public QWidget {
    Q_OBJECT
public:
    explicit ThumbGrid(ThumbListModel& model, QWidget* parent = nullptr);
    ~ThumbGrid() override;

    ThumbListModel& model() const { return model_; }

    // The window's vertical scroll bar beside the grid.
    void setScrollBar(QScrollBar* bar);
    // Background and selection frame colours as colour integers.
    void setColours(qint64 background, qint64 selection);
    // Whether labels and tips show the file name's extension.
    void setShowExtension(bool show);
    void setBadge(const QImage& badge);
    // The paths on the print list: they get the badge.
    using ListedPaths = std::function<QSet<QString>()>;
    void setListedPaths(ListedPaths listed);
    void setContextActions(const GridContextActions& actions);

    // Lays every cell out again for the current width, keeping the scroll
    // position; nothing while a job runs.
    void ResizeTBC();

    // -1 nothing selected, 0 none listed, 1 all listed, 2 some listed.
    int GetPrintStat() const;
    int scrollY() const { return scrY_; }
    int contentHeight() const { return contentH_; }

    // The contextual menu for the current selection, built of the shared
    // actions under their contextual captions; nullptr when nothing is
    // selected or a job runs. The captions return when the menu goes.
    std::unique_ptr<QMenu> contextMenu();

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    // Lays every cell out for the current width; keep holds the scroll position.
    void InitOffScreen(bool keep);
    void onScroll(int value);
    void wheelSteps(QWheelEvent* e);
    void Timer1_Action();
    GridStyle style() const;
    QSet<QString> listed() const;
    bool inert() const;

    ThumbListModel& model_;
    bool pCMflg_ = false;
    int scrY_ = 0;
    int wheelCarry_ = 0;   // parts of a pixel from earlier wheel events
    int contentH_ = 0;
    qint64 bkClr_ = 0xFFFFC0;
    qint64 seClr_ = 0x3875D7;
    bool showExtension_ = false;
    QImage badge_;
    QPointer<QScrollBar> bar_;
    ListedPaths listed_;
    GridContextActions actions_;
    ToolTipTracker tips_;
    QTimer timer1_;
};
