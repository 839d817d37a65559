/*
 * Edits the toolbar's item identifiers in two lists: the items that can still be added, and the
 * toolbar in order, with each row's identifier kept under kIdRole. fill rebuilds both lists from
 * an identifier list, so a reset or a removal returns the other list to its standard order. Spaces
 * stay on offer however often they are placed, while every other item is listed in exactly one of
 * the two lists. Nothing leaves the dialog until OK, when chosen reads the toolbar list back.
 */
#include "mainwindow/toolbarcustomizedialog.h"

#include "mainwindow/cocoatoolbar.h"
#include "mainwindow/toolbaritems.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

namespace {
// Role holding each row's identifier; the shown text is only its label.
constexpr int kIdRole = Qt::UserRole;
constexpr int kIconSize = 24;

QString spaceLabel(const QString& identifier)
{
    // Flexible spaces have their own label; every other space identifier is shown as a plain
    // space.
    return identifier == QLatin1String(ToolbarItems::kFlexibleSpaceItem)
        ? QStringLiteral("フレキシブルスペース")
        : QStringLiteral("スペース");
}
} // namespace

ToolbarCustomizeDialog::ToolbarCustomizeDialog(const QStringList& current, QWidget* parent)
    : QDialog(parent),
      available_(new QListWidget(this)),
      toolbar_(new QListWidget(this)),
      addButton_(new QPushButton(QStringLiteral("追加 →"), this)),
      removeButton_(new QPushButton(QStringLiteral("← 削除"), this)),
      upButton_(new QPushButton(QStringLiteral("上へ"), this)),
      downButton_(new QPushButton(QStringLiteral("下へ"), this))
{
    setWindowTitle(QStringLiteral("ツールバーをカスタマイズ"));
    auto* reset = new QPushButton(QStringLiteral("標準の設定に戻す"), this);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    box->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("キャンセル"));

    auto* middle = new QVBoxLayout;
    middle->addStretch();
    for (QPushButton* b : {addButton_, removeButton_, upButton_, downButton_})
        middle->addWidget(b);
    middle->addStretch();

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("使用できる項目"), this), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("ツールバーの項目"), this), 0, 2);
    grid->addWidget(available_, 1, 0);
    grid->addLayout(middle, 1, 1);
    grid->addWidget(toolbar_, 1, 2);
    grid->addWidget(reset, 2, 0, Qt::AlignLeft);
    grid->addWidget(box, 2, 2);

    connect(addButton_, &QPushButton::clicked, this, &ToolbarCustomizeDialog::addSelected);
    connect(removeButton_, &QPushButton::clicked, this, &ToolbarCustomizeDialog::removeSelected);
    connect(upButton_, &QPushButton::clicked, this, [this] { moveSelected(-1); });
    connect(downButton_, &QPushButton::clicked, this, [this] { moveSelected(1); });
    connect(reset, &QPushButton::clicked, this, &ToolbarCustomizeDialog::resetToDefault);
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(available_, &QListWidget::itemDoubleClicked, this, &ToolbarCustomizeDialog::addSelected);
    connect(toolbar_, &QListWidget::itemDoubleClicked, this, &ToolbarCustomizeDialog::removeSelected);
    connect(available_, &QListWidget::currentRowChanged, this, &ToolbarCustomizeDialog::updateButtons);
    connect(toolbar_, &QListWidget::currentRowChanged, this, &ToolbarCustomizeDialog::updateButtons);

    for (QListWidget* list : {available_, toolbar_})
        list->setIconSize(QSize(kIconSize, kIconSize));
    resize(560, 440);
    // Identifiers are sanitized before display, so only what sanitize keeps can show.
    fill(ToolbarItems::sanitize(current));
}

QListWidgetItem* ToolbarCustomizeDialog::makeItem(const QString& identifier)
{
    auto* item = new QListWidgetItem;
    item->setData(kIdRole, identifier);
    // Identifiers with no definition are shown as spaces.
    if (const ToolbarItems::ItemDef* def = ToolbarItems::byIdentifier(identifier)) {
        item->setText(QString::fromUtf8(def->label));
        item->setIcon(CocoaToolBar::iconImage(QString::fromUtf8(def->themeIcon),
                                              ToolbarItems::fallbackPath(*def)));
    } else {
        // A blank picture keeps the labels of spaces in line with the items'.
        QPixmap blank(kIconSize, kIconSize);
        blank.fill(Qt::transparent);
        item->setText(spaceLabel(identifier));
        item->setIcon(QIcon(blank));
    }
    return item;
}

void ToolbarCustomizeDialog::fill(const QStringList& current)
{
    // clear deletes the old rows, so pointers to them are not valid after a fill.
    available_->clear();
    toolbar_->clear();
    for (const QString& id : current)
        toolbar_->addItem(makeItem(id));
    // Items already placed are not offered again; spaces always are.
    for (const QString& id : ToolbarItems::allowedIdentifiers()) {
        if (ToolbarItems::isSpace(id) || !current.contains(id))
            available_->addItem(makeItem(id));
    }
    updateButtons();
}

QStringList ToolbarCustomizeDialog::chosen() const
{
    QStringList ids;
    for (int i = 0; i < toolbar_->count(); ++i)
        ids << toolbar_->item(i)->data(kIdRole).toString();
    return ids;
}

void ToolbarCustomizeDialog::addSelected()
{
    const QListWidgetItem* picked = available_->currentItem();
    if (!picked)
        return;
    const QString id = picked->data(kIdRole).toString();
    // Inserts just below the toolbar's current row, or at the end when none is current: with row 2
    // current the item lands at 3.
    const int at = toolbar_->currentRow() < 0 ? toolbar_->count() : toolbar_->currentRow() + 1;
    toolbar_->insertItem(at, makeItem(id));
    toolbar_->setCurrentRow(at);
    if (!ToolbarItems::isSpace(id))
        std::unique_ptr<QListWidgetItem>(available_->takeItem(available_->row(picked)));
    updateButtons();
}

void ToolbarCustomizeDialog::removeSelected()
{
    const int row = toolbar_->currentRow();
    if (row < 0)
        return;
    // The toolbar without the removed row, used as the new contents.
    const QStringList remaining = [&] {
        QStringList ids = chosen();
        ids.removeAt(row);
        return ids;
    }();
    // Rebuilding puts a removed item back into the offer in its standard order.
    fill(remaining);
    // Selects the same row, or the last one when the removed row was the end; an emptied list gets
    // row -1.
    toolbar_->setCurrentRow(qMin(row, toolbar_->count() - 1));
}

void ToolbarCustomizeDialog::moveSelected(int delta)
{
    const int row = toolbar_->currentRow();
    const int to = row + delta;
    // delta is -1 or 1; a move past either end, or with no current row, does nothing.
    if (row < 0 || to < 0 || to >= toolbar_->count())
        return;
    // The same row object moves, so its identifier and icon travel with it.
    toolbar_->insertItem(to, toolbar_->takeItem(row));
    toolbar_->setCurrentRow(to);
}

void ToolbarCustomizeDialog::resetToDefault()
{
    // Only the lists change; the toolbar itself keeps its items until OK.
    fill(ToolbarItems::defaultIdentifiers());
}

void ToolbarCustomizeDialog::updateButtons()
{
    const int row = toolbar_->currentRow();
    addButton_->setEnabled(available_->currentRow() >= 0);
    removeButton_->setEnabled(row >= 0);
    // Up is off on the first row and down on the last, matching the bounds moveSelected checks.
    upButton_->setEnabled(row > 0);
    downButton_->setEnabled(row >= 0 && row < toolbar_->count() - 1);
}

std::optional<QStringList> DialogToolbarCustomizer::customize(QWidget* parent,
                                                              const QStringList& current)
{
    ToolbarCustomizeDialog dialog(current, parent);
    // Cancel, or closing the dialog, gives no list, so the caller keeps its toolbar.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.chosen();
}
