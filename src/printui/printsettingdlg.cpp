/*
 * Runs the print setup sheet: a list of picture rows kept by model_ and mirrored item for item in
 * list_, so a list index is always a model row index. createControls builds fixed-geometry
 * controls and InitApp, called after construction, fills them from setting_. Selecting a row loads
 * its picture into pPic_ and shows its area; area, turn and remove buttons change the model first,
 * then the matching item. The confirm button commits the model into setting_ and leaves the result
 * in pReturn_; cancel, Esc and the close button leave it false.
 */
#include "printui/printsettingdlg.h"

#include "app/cautionalert.h"
#include "print/printsetting.h"
#include "print/printsheettexts.h"
#include "printui/printpreviewcanvas.h"

#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>

namespace {

// Columns 1 and 2 are hidden along with the code column; the code column's text is read back as
// the row's turn code.
enum Column { kNameColumn = 0, kAreaColumn = 3, kCodeColumn = 4, kColumnCount = 5 };

QLabel* makeLabel(QWidget* parent, const QString& text, QRect geometry)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setText(text);
    label->setGeometry(geometry);
    return label;
}

// Bevel buttons take no keyboard focus, so clicking them leaves focus on the list.
QPushButton* makeButton(QWidget* parent, const QString& text, QRect geometry, bool bevel)
{
    auto* button = new QPushButton(text, parent);
    button->setAutoDefault(false);
    button->setGeometry(geometry);
    if (bevel)
        button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

PrintSettingDlg::PrintSettingDlg(PrintSetting& setting, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::CustomizeWindowHint),
      setting_(setting)
{
    setWindowTitle(QStringLiteral("印刷セットアップ"));
    QFont f = font();
    f.setPixelSize(12);
    setFont(f);
    setMinimumSize(64, 64);
    resize(700, 540);
    // The list stays empty until InitApp fills it.
    createControls();
}

PrintSettingDlg::~PrintSettingDlg() = default;

void PrintSettingDlg::createControls()
{
    cancel_ = makeButton(this, QStringLiteral("キャンセル"), {508, 500, 80, 20}, false);
    confirm_ = makeButton(this, QStringLiteral("設定"), {600, 500, 80, 20}, false);
    confirm_->setDefault(true);
    canvas_ = new PrintPreviewCanvas(this);
    canvas_->setGeometry(20, 45, 420, 420);
    areaLabel_ = makeLabel(this, QStringLiteral("印刷エリア："), {460, 246, 80, 20});
    popup_ = new QComboBox(this);
    popup_->setGeometry(535, 242, 100, 20);
    marginTitle_ = makeLabel(this, QStringLiteral("余白値"), {460, 380, 100, 20});
    margins_ = makeLabel(this, PrintSheetTexts::marginPlaceholder(), {465, 400, 220, 70});
    pictureTitle_ = makeLabel(this, QStringLiteral("画像サイズ"), {30, 475, 70, 20});
    pictureSize_ = makeLabel(this, PrintSheetTexts::picturePlaceholder(), {100, 475, 240, 20});
    turnLeft_ = makeButton(this, QStringLiteral("左回転"), {20, 20, 60, 22}, true);
    turnRight_ = makeButton(this, QStringLiteral("右回転"), {80, 20, 60, 22}, true);

    list_ = new QTreeWidget(this);
    list_->setGeometry(455, 45, 225, 185);
    list_->setColumnCount(kColumnCount);
    list_->setHeaderHidden(true);
    list_->setRootIsDecorated(false);
    list_->setItemsExpandable(false);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setDragDropMode(QAbstractItemView::NoDragDrop);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list_->setAllColumnsShowFocus(true);
    list_->setAttribute(Qt::WA_MacShowFocusRect, false);
    for (const int hidden : {1, 2, int(kCodeColumn)})
        list_->setColumnHidden(hidden, true);

    paperTitle_ = makeLabel(this, QStringLiteral("用紙サイズ"), {460, 320, 100, 20});
    paper_ = makeLabel(this, PrintSheetTexts::paperPlaceholder(), {465, 340, 220, 40});
    remove_ = makeButton(this, QStringLiteral("削除"), {560, 20, 60, 22}, true);
    separator_ = new QFrame(this);
    separator_->setFrameShape(QFrame::HLine);
    separator_->setFrameShadow(QFrame::Sunken);
    separator_->setGeometry(455, 305, 225, 4);
    applyAll_ = makeButton(this, QStringLiteral("全てに適用"), {540, 272, 90, 20}, false);
    removeAll_ = makeButton(this, QStringLiteral("全削除"), {620, 20, 60, 22}, true);

    connect(cancel_, &QPushButton::clicked, this, &PrintSettingDlg::PushButton1_Action);
    connect(confirm_, &QPushButton::clicked, this, &PrintSettingDlg::PushButton2_Action);
    connect(popup_, &QComboBox::currentIndexChanged, this, &PrintSettingDlg::PopupMenu1_Change);
    connect(turnLeft_, &QPushButton::clicked, this, &PrintSettingDlg::BevelButton1_Action);
    connect(turnRight_, &QPushButton::clicked, this, &PrintSettingDlg::BevelButton2_Action);
    connect(list_, &QTreeWidget::itemSelectionChanged, this, &PrintSettingDlg::Listbox1_Change);
    connect(remove_, &QPushButton::clicked, this, &PrintSettingDlg::BevelButton3_Action);
    connect(applyAll_, &QPushButton::clicked, this, &PrintSettingDlg::PushButton3_Action);
    connect(removeAll_, &QPushButton::clicked, this, &PrintSettingDlg::BevelButton4_Action);
    // With no row selected yet, remove and both turn buttons start disabled.
    updateButtons();
}

void PrintSettingDlg::InitApp()
{
    // Column 0 takes 70 % of the list, the area column the rest.
    QHeaderView* header = list_->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setSectionResizeMode(kAreaColumn, QHeaderView::Stretch);
    // The width excludes both frame edges: a 225-pixel list with a 1-pixel frame gives (225 - 2) ×
    // 7 / 10 = 156 pixels for the name column.
    header->resizeSection(kNameColumn, (list_->width() - 2 * list_->frameWidth()) * 7 / 10);

    InitPopup();
    page_ = PrintPlacement::pageGeometry(setting_.pPrintSetup);
    paper_->setText(PrintSheetTexts::paperSize(page_));
    margins_->setText(PrintSheetTexts::margins(page_));
    canvas_->setPage(page_);
    canvas_->setShowFrame(setting_.pPref[13] != 0);
    MakeList();
    if (model_.rowCount() > 0) {
        // The pop-up follows row 0's area before the row is selected.
        const int first = PrintSheetModel::GetAreaIndex(model_.rows().front().areaName);
        {
            const QSignalBlocker block(popup_);
            popup_->setCurrentIndex(first);
        }
        // No row is selected yet, so this sets the model's area and the canvas but changes no
        // item; selecting row 0 then runs Listbox1_Change through the selection signal.
        PopupMenu1_Change(first);
        selectListRow(0);
    }
}

void PrintSettingDlg::InitPopup()
{
    // A QComboBox chooses row 0 by itself while it is filled: no handler may
    // see that.
    const QSignalBlocker block(popup_);
    popup_->clear();
    const QStringList names = PrintSheetModel::popupNames();
    for (int row = 0; row < names.size(); ++row) {
        if (row == PrintSheetModel::kSeparatorRow)
            popup_->insertSeparator(row);
        else
            popup_->addItem(names[row]);
    }
    // Index -1 shows no area until a row chooses one.
    popup_->setCurrentIndex(-1);
}

void PrintSettingDlg::MakeList()
{
    // Blocked so clearing the list does not run Listbox1_Change while model_ is being rebuilt.
    const QSignalBlocker block(list_);
    list_->clear();
    model_.MakeList(setting_);
    model_.selectRow(-1);
    const QColor vanished = palette().color(QPalette::Disabled, QPalette::Text);
    // Items are made in model row order, which keeps list and model indexes equal.
    for (const PrintSheetRow& row : model_.rows()) {
        auto* item = new QTreeWidgetItem(list_);
        item->setText(kNameColumn, row.fname);
        item->setText(kAreaColumn, row.areaName);
        item->setText(kCodeColumn, row.code);
        // Vanished rows are drawn in the disabled text colour but stay selectable.
        if (row.vanished) {
            for (const int c : {int(kNameColumn), int(kAreaColumn)})
                item->setForeground(c, vanished);
        }
    }
}

void PrintSettingDlg::selectListRow(int row)
{
    // An out-of-range row has no item, so nothing is selected.
    if (QTreeWidgetItem* item = list_->topLevelItem(row))
        list_->setCurrentItem(item);
}

void PrintSettingDlg::updateButtons()
{
    const bool selected = model_.selectedRow() >= 0;
    remove_->setEnabled(selected);
    // Turning needs a loaded picture as well as a selected row.
    turnLeft_->setEnabled(selected && pPic_.isReady());
    turnRight_->setEnabled(selected && pPic_.isReady());
}

void PrintSettingDlg::Listbox1_Change()
{
    const QList<QTreeWidgetItem*> items = list_->selectedItems();
    const int row = items.isEmpty() ? -1 : list_->indexOfTopLevelItem(items.front());
    model_.selectRow(row);
    if (row < 0) {
        pPic_.clear();
        pictureSize_->setText(PrintSheetTexts::picturePlaceholder());
        canvas_->setPicture(nullptr);
        updateButtons();
        return;
    }
    {
        // Showing the row's area writes nothing back.
        const QSignalBlocker block(popup_);
        popup_->setCurrentIndex(model_.popupRow());
    }
    canvas_->setArea(model_.areaSize());
    const PrintSheetRow& r = model_.rows()[static_cast<size_t>(row)];
    // A code text that is not a number reads as 0.
    GetPictrue(r.path, r.code.toInt());
    updateButtons();
}

void PrintSettingDlg::GetPictrue(const QString& path, int code)
{
    const PreviewPicture::Status status = pPic_.load(path, code);
    // The canvas is given the picture even when loading failed; it draws only a ready one.
    canvas_->setPicture(&pPic_);
    if (status == PreviewPicture::Status::Ready) {
        pictureSize_->setText(PrintSheetTexts::pictureSize(pPic_.size()));
        return;
    }
    // No picture of another row stays on show.
    pictureSize_->setText(PrintSheetTexts::picturePlaceholder());
    // Missing file gets one caution; any other failed status gets the memory caution.
    if (status == PreviewPicture::Status::Missing)
        Globals::gCautionDlg1(this, QStringLiteral("画像ファイルが見つかりません。"), QString());
    else
        Globals::gCautionDlg1(this, QStringLiteral("メモリ不足のため、画像を開けません。"),
                              QStringLiteral("アプリケーションに割り当てるメモリを増やして下さい。(4)"));
}

void PrintSettingDlg::PopupMenu1_Change(int row)
{
    model_.chooseArea(row);
    canvas_->setArea(model_.areaSize());
    const int selected = model_.selectedRow();
    // With no row selected, selectedRow is -1, topLevelItem returns null and no item text changes.
    if (QTreeWidgetItem* item = list_->topLevelItem(selected))
        item->setText(kAreaColumn, model_.rows()[static_cast<size_t>(selected)].areaName);
}

void PrintSettingDlg::turn(int step)
{
    const int row = model_.selectedRow();
    if (row < 0 || !pPic_.isReady())
        return;
    // The picture and the model's code turn together, so the code column keeps matching what is
    // shown; update repaints because the picture pointer itself is unchanged.
    pPic_.turn(step);
    model_.turnSelected(step);
    if (QTreeWidgetItem* item = list_->topLevelItem(row))
        item->setText(kCodeColumn, model_.rows()[static_cast<size_t>(row)].code);
    pictureSize_->setText(PrintSheetTexts::pictureSize(pPic_.size()));
    canvas_->update();
}

void PrintSettingDlg::BevelButton1_Action()
{
    turn(-1);
}

void PrintSettingDlg::BevelButton2_Action()
{
    turn(+1);
}

void PrintSettingDlg::BevelButton3_Action()
{
    const int row = model_.selectedRow();
    if (row < 0)
        return;
    // Model row first, then the item at the same index, so indexes stay aligned; signals are
    // blocked so no handler sees the half-done removal, and the one explicit call afterwards, with
    // nothing selected, clears the picture.
    model_.removeRow(row);
    {
        const QSignalBlocker block(list_);
        delete list_->takeTopLevelItem(row);
        list_->clearSelection();
        list_->setCurrentItem(nullptr);
    }
    Listbox1_Change();
}

void PrintSettingDlg::PushButton3_Action()
{
    model_.applyAreaToAll();
    // Every item's area text is rewritten from the model, in row order.
    for (int row = 0; row < model_.rowCount(); ++row)
        list_->topLevelItem(row)->setText(kAreaColumn, model_.rows()[static_cast<size_t>(row)].areaName);
}

void PrintSettingDlg::BevelButton4_Action()
{
    model_.removeAll();
    {
        const QSignalBlocker block(list_);
        // Blocked for the same reason as a single removal; the explicit call afterwards finds no
        // selection and clears the picture.
        list_->clear();
    }
    Listbox1_Change();
}

void PrintSettingDlg::PushButton1_Action()
{
    pReturn_ = false;
    // QDialog's own reject, because this class's reject override calls back into this method.
    QDialog::reject();
}

void PrintSettingDlg::PushButton2_Action()
{
    // The dialog closes as accepted even when the commit returns false; callers read pReturn_.
    pReturn_ = model_.commit(setting_);
    accept();
}

void PrintSettingDlg::reject()
{
    // Esc and the window's close button take the cancel path, so pReturn_ is false.
    PushButton1_Action();
}
