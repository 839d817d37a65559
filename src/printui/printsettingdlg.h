#pragma once
// The print settings sheet: the print list with each picture's print area
// and quarter turns, the paper preview, and the two closing buttons.
// "設定" writes every row into its print-list entry and enables printing;
// "キャンセル", Escape and the close button leave the print list as it was
// when the sheet opened. What the sheet shows and writes is PrintSheetModel;
// the widgets mirror it.

#include "print/previewpicture.h"
#include "print/printplacement.h"
#include "print/printsheetmodel.h"

#include <QDialog>

class PrintPreviewCanvas;
class PrintSetting;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QTreeWidget;

class PrintSettingDlg : public QDialog {
    Q_OBJECT
public:
    PrintSettingDlg(PrintSetting& setting, QWidget* parent = nullptr);
    ~PrintSettingDlg() override;

    // Fills the sheet from the print list and selects row 0.
    void InitApp();

    // True once "設定" confirmed rows.
    bool pReturn() const { return pReturn_; }
    const PrintSheetModel& model() const { return model_; }
    const PreviewPicture& picture() const { return pPic_; }

    QPushButton* PushButton1() const { return cancel_; }
    QPushButton* PushButton2() const { return confirm_; }
    PrintPreviewCanvas* Canvas1() const { return canvas_; }
    QLabel* Label1() const { return areaLabel_; }
    QComboBox* PopupMenu1() const { return popup_; }
    QLabel* Label4() const { return marginTitle_; }
    QLabel* Label5() const { return margins_; }
    QLabel* Label7() const { return pictureTitle_; }
    QLabel* Label8() const { return pictureSize_; }
    QPushButton* BevelButton1() const { return turnLeft_; }
    QPushButton* BevelButton2() const { return turnRight_; }
    QTreeWidget* Listbox1() const { return list_; }
    QLabel* Label11() const { return paperTitle_; }
    QLabel* Label12() const { return paper_; }
    QPushButton* BevelButton3() const { return remove_; }
    QFrame* Separator1() const { return separator_; }
    QPushButton* PushButton3() const { return applyAll_; }
    QPushButton* BevelButton4() const { return removeAll_; }

    // Escape and the window's close button act as "キャンセル".
    void reject() override;

private:
    void createControls();
    void InitPopup();
    void MakeList();
    void showRow(int row);
    void updateButtons();
    void selectListRow(int row);

    void PushButton1_Action();
    void PushButton2_Action();
    void PopupMenu1_Change(int row);
    void BevelButton1_Action();
    void BevelButton2_Action();
    void Listbox1_Change();
    void BevelButton3_Action();
    void PushButton3_Action();
    void BevelButton4_Action();

    void GetPictrue(const QString& path, int code);
    void turn(int step);

    PrintSetting& setting_;
    PrintSheetModel model_;
    PrintPlacement::PageGeometry page_;
    PreviewPicture pPic_;
    bool pReturn_ = false;

    QPushButton* cancel_ = nullptr;
    QPushButton* confirm_ = nullptr;
    PrintPreviewCanvas* canvas_ = nullptr;
    QLabel* areaLabel_ = nullptr;
    QComboBox* popup_ = nullptr;
    QLabel* marginTitle_ = nullptr;
    QLabel* margins_ = nullptr;
    QLabel* pictureTitle_ = nullptr;
    QLabel* pictureSize_ = nullptr;
    QPushButton* turnLeft_ = nullptr;
    QPushButton* turnRight_ = nullptr;
    QTreeWidget* list_ = nullptr;
    QLabel* paperTitle_ = nullptr;
    QLabel* paper_ = nullptr;
    QPushButton* remove_ = nullptr;
    QFrame* separator_ = nullptr;
    QPushButton* applyAll_ = nullptr;
    QPushButton* removeAll_ = nullptr;
};
