/*
 * Builds the preferences toolbar: six checkable page items in one exclusive action group, placed
 * between two expanding spacer items. pageItem() maps pages 0..5 to those actions and returns
 * nullptr for any other page. insertBeforeTrailingSpace() places a later item after the six page
 * items and before the trailing spacer. setIcon() turns a possibly null image into the action's
 * icon.
 */
#include "prefs/toolbarprefdlg.h"

#include "app/pictures.h"

#include <QAction>
#include <QActionGroup>
#include <QPixmap>

namespace {

constexpr int kIconSize = 32;

} // namespace

ToolbarPrefDlg::ToolbarPrefDlg(QWidget* parent)
    : QToolBar(parent), group_(new QActionGroup(this))
{
    setObjectName(QStringLiteral("ToolbarPrefDlg1"));
    setMovable(false);
    setFloatable(false);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setIconSize(QSize(kIconSize, kIconSize));
    // Checking one page item unchecks whichever was checked before.
    group_->setExclusive(true);

    // Two expanding spacers, one before and one after the items, share the spare width between
    // them.
    ToolItem8 = addSpace(QStringLiteral("ToolItem8"));
    ToolItem1 = makePageItem(QStringLiteral("ToolItem1"), QStringLiteral("カラー"), Pictures::color1());
    ToolItem2 = makePageItem(QStringLiteral("ToolItem2"), QStringLiteral("サムネイル"), Pictures::picture1());
    ToolItem3 = makePageItem(QStringLiteral("ToolItem3"), QStringLiteral("カメラ"), Pictures::camera());
    ToolItem4 = makePageItem(QStringLiteral("ToolItem4"), QStringLiteral("印刷セットアップ"), Pictures::printer2());
    ToolItem5 = makePageItem(QStringLiteral("ToolItem5"), QStringLiteral("プリント"), Pictures::printer());
    ToolItem6 = makePageItem(QStringLiteral("ToolItem6"), QStringLiteral("その他"), Pictures::advanced());
    // makePageItem() only creates and groups the action; it is added to the bar here, in page
    // order after ToolItem8.
    for (QAction* item : {ToolItem1, ToolItem2, ToolItem3, ToolItem4, ToolItem5, ToolItem6})
        addAction(item);
    ToolItem9 = addSpace(QStringLiteral("ToolItem9"));
}

QAction* ToolbarPrefDlg::pageItem(int page) const
{
    switch (page) {
    case 0: return ToolItem1;
    case 1: return ToolItem2;
    case 2: return ToolItem3;
    case 3: return ToolItem4;
    case 4: return ToolItem5;
    case 5: return ToolItem6;
    // Page 6 and anything outside 0..5 give nullptr.
    default: return nullptr;
    }
}

QAction* ToolbarPrefDlg::makePageItem(const QString& name, const QString& caption, const QImage* icon)
{
    auto* item = new QAction(caption, this);
    item->setObjectName(name);
    item->setCheckable(true);
    item->setEnabled(true);
    item->setToolTip(QString());
    setIcon(item, icon);
    group_->addAction(item);
    return item;
}

void ToolbarPrefDlg::insertBeforeTrailingSpace(QAction* item)
{
    insertAction(ToolItem9, item);
}

void ToolbarPrefDlg::setIcon(QAction* item, const QImage* picture)
{
    // A null picture clears the icon instead of dereferencing.
    item->setIcon(picture ? QIcon(QPixmap::fromImage(*picture)) : QIcon());
}

QAction* ToolbarPrefDlg::addSpace(const QString& name)
{
    // The spacer widget is owned by the toolbar. The QAction that addWidget returns stands for it,
    // and giving it a name makes ToolItem9 usable as the insertion anchor.
    auto* space = new QWidget(this);
    space->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    QAction* item = addWidget(space);
    item->setObjectName(name);
    item->setText(QStringLiteral("名称未設定"));
    return item;
}
