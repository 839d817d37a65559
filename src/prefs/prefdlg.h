#pragma once
// The preferences window: a fixed-size modal dialog whose seven pages sit
// in one page panel and are chosen with its own page toolbar, with
// "キャンセル" and "保存" along the bottom. One window serves one run of the
// dialog (see prefdlgrun.h); what its controls show is a
// PrefTransfer::Controls that the window mirrors.

#include "prefs/prefdlglayout.h"
#include "prefs/preftransfer.h"

#include <QDialog>
#include <QVariantAnimation>

class ClrCanvas;
class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class ToolbarPrefDlg;

class PrefDlg : public QDialog {
    Q_OBJECT
public:
    explicit PrefDlg(QWidget* parent = nullptr);
    ~PrefDlg() override;

    bool pReturn = false;               // left with "保存"
    bool pExpert = false;               // expert page offered in this run
    bool pEnable = false;               // the window has been activated
    QAction* pRegUserBtn = nullptr;     // the expert page's toolbar item

    // Controls by name, as the layout creates them.
    template <class T>
    T* control(const QString& name) const { return findChild<T*>(name); }
    QStackedWidget* PagePanel1() const { return panel_; }
    ToolbarPrefDlg* ToolbarPrefDlg1() const { return toolbar_; }
    QWidget* content() const { return content_; }
    QComboBox* PopupMenu1() const;
    QListWidget* ListBox1() const;
    ClrCanvas* well(const QString& name) const;

    // The controls' values, in and out.
    void setControls(const PrefTransfer::Controls& controls);
    PrefTransfer::Controls controlsNow() const;

    // Fills the pop-up with the print areas: 1..8, a separator, 9..16.
    void InitPopup(QComboBox* menu);
    // Completes the toolbar for this run and shows the opening page.
    void InitApp(qint64 storedPage, bool animate);

    // Page switching.
    void MovePage(int page, bool animate);
    void PushButtonItem(int page);
    void InitMovePage(int page);
    int currentPage() const;

    // Handlers.
    void ToolbarPrefDlg1_Action(QAction* item);
    void ListBox1_Change();
    void PushButton1_Action();   // キャンセル
    void PushButton2_Action();   // 保存
    void resetWell(const QString& wellName);

    // How long a page change animates the window's size; 0 sizes at once.
    static void setResizeDuration(int milliseconds);

signals:
    // A page was shown, with the content size it settles on.
    void pageMoved(int page, QSize contentSize);

protected:
    void changeEvent(QEvent* event) override;
    // Escape and the window manager's close act as "キャンセル".
    void reject() override;

private:
    void CreateControls();
    QWidget* createControl(int index);
    void place(QWidget* widget, const PrefLayout::Control& control) const;
    void setTabOrder();
    void connectHandlers();
    void ResizeWindow(int width, int height, bool animate);
    void setContentSize(QSize size);
    void placeBottomRow(int height);
    void followMarginBox();
    void followCutMarkBox();

    ToolbarPrefDlg* toolbar_ = nullptr;
    QWidget* content_ = nullptr;
    QStackedWidget* panel_ = nullptr;
    std::vector<QWidget*> pages_;
    QVariantAnimation resize_;
    QString bottomMarginOpened_;
    QString cutMarkAdjustOpened_;
};
