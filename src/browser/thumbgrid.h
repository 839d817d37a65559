#pragma once
// The thumbnail grid: shows the item list of the open folder in rows, loads
// folders through the worker, and handles selection, quarter turns, the
// contextual menu and tool tips. It is inert while a job runs: it paints
// only its background and ignores presses and tool tips.

#include "browser/gridpainter.h"
#include "core/itemrecord.h"
#include "browser/jobrunner.h"
#include "browser/tooltiptracker.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

class PrintSetting;
class QScrollBar;

class ThumbGrid : public QWidget {
    Q_OBJECT
public:
    explicit ThumbGrid(QWidget* parent = nullptr);
    ~ThumbGrid() override;

    // The window's vertical scroll bar beside the grid.
    void setScrollBar(QScrollBar* bar);
    void setPrintSetting(PrintSetting* print);
    // Background and selection frame colours as colour integers.
    void setColours(qint64 background, qint64 selection);
    // Whether labels and tips show the file name's extension.
    void setShowExtension(bool show);
    void setBadge(const QImage& badge);

    // The worker that runs the folder load and the export of all thumbnails.
    JobRunner* jobRunner() { return &runner_; }
    bool jobRunning() const { return runner_.busy(); }

    // Starts loading a folder; a load that runs is stopped first. A path
    // that names no folder changes nothing.
    void SelFolder1(const QString& path);
    // Stops any load and empties the grid.
    void SelFolderClr();
    // Lays every cell out again for the current width, keeping the scroll
    // position; nothing while a job runs.
    void ResizeTBC();

    // Commands on the selection. They do nothing while a job runs.
    void SelectAll();
    void ItemUnselect();
    void RotateImageL();
    void RotateImageR();
    void AddPrintItem();
    void RemovePrintItem();
    // -1 nothing selected, 0 none listed, 1 all listed, 2 some listed.
    int GetPrintStat() const;

    const ItemList& items() const { return items_; }
    int pCIcnt() const { return static_cast<int>(items_.size()); }
    int pCidx() const { return sel_.cidx; }
    int pCidxFlg() const { return sel_.flg; }
    int scrollY() const { return scrY_; }
    int contentHeight() const { return contentH_; }

    // The captions of the contextual menu for the current state.
    QStringList contextMenuCaptions() const;
    // Runs the contextual menu entry with this caption.
    void contextMenuAction(const QString& caption);

signals:
    // The selection or the print-list state of the selection changed: the
    // window recomputes its command states.
    void selectionChanged(int selectionState);
    // "Exif情報" for the item at index.
    void exifRequested(int index);
    // A folder load was handed over and laid out.
    void loadFinished(bool hasItems);

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void onJobFinished(WorkerJob* job);
    void InitOffScreen(bool keep);
    void rotate(bool left);
    void onScroll(int value);
    void wheelSteps(QWheelEvent* e);
    void Timer1_Action();
    GridStyle style() const;

    ItemList items_;
    SelectionState sel_;
    bool pCMflg_ = false;
    int scrY_ = 0;
    int contentH_ = 0;
    qint64 bkClr_ = 0xFFFFC0;
    qint64 seClr_ = 0x3875D7;
    bool showExtension_ = false;
    QImage badge_;
    QPointer<QScrollBar> bar_;
    QPointer<PrintSetting> print_;
    ToolTipTracker tips_;
    QTimer timer1_;
    JobRunner runner_;
};
