/*
 * Builds the whole Exif window once, in the constructor: a file-name label, a tab widget with one
 * ExifTabList per page, a note and a close button, then the copy and select-all actions. The
 * caller fills it with setFileName and setPages before ShowModal. Copy and select-all act on all
 * four lists together, so a selection on a hidden tab still reaches the clipboard. ShowModal uses
 * the process-wide runner when one is set, and otherwise exec().
 */
#include "exifwindow/exifinfogps.h"

#include "exifwindow/exiftablist.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The lists' size at the default font; the window grows around them.
constexpr QSize kListSize(510, 335);
// The lower bound of the fixed size; sizeHint can only enlarge it.
constexpr QSize kWindowSize(550, 470);

// A function-local static: one runner shared by every window, made on first use and kept until
// setModalRunner replaces it.
ExifInfoGPS::ModalRunner& modalRunner()
{
    static ExifInfoGPS::ModalRunner runner;
    return runner;
}

// Plain text format, so a file name containing markup characters is shown literally and not
// rendered.
QLabel* plainLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    label->setText(text);
    return label;
}

} // namespace

ExifInfoGPS::ExifInfoGPS(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Exif情報"));
    setModal(true);

    fileName_ = plainLabel(QStringLiteral("Label:"), this);

    tabs_ = new QTabWidget(this);
    // Each of the four slots of lists_ gets its own page, named from ExifTabs::kPageNames by the
    // same index.
    for (size_t i = 0; i < lists_.size(); ++i) {
        auto* page = new QWidget(tabs_);
        auto* pageLayout = new QVBoxLayout(page);
        pageLayout->setContentsMargins(6, 6, 6, 6);
        lists_[i] = new ExifTabList(page);
        lists_[i]->setMinimumSize(kListSize);
        pageLayout->addWidget(lists_[i]);
        tabs_->addTab(page, ExifTabs::kPageNames[i].toString());
    }
    tabs_->setCurrentIndex(0);

    note_ = plainLabel(QStringLiteral("注）Exif情報は画像ファイル全体に対するもので、サムネイルに限定されるものではありません。"),
                       this);
    note_->setWordWrap(true);
    QFont noteFont = note_->font();
    noteFont.setPixelSize(10);
    note_->setFont(noteFont);
    QPalette notePalette = note_->palette();
    notePalette.setColor(QPalette::WindowText, QColor(62, 62, 62));
    note_->setPalette(notePalette);

    closeButton_ = new QPushButton(QStringLiteral("閉じる"), this);
    // As the default button it is triggered by Enter anywhere in the dialog.
    closeButton_->setDefault(true);
    connect(closeButton_, &QPushButton::clicked, this, &ExifInfoGPS::PushButton1_Action);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(closeButton_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fileName_);
    layout->addWidget(tabs_);
    layout->addWidget(note_);
    layout->addLayout(buttons);

    buildActions();
    // Fixed: at least the window's designed size, more when the font needs it.
    setFixedSize(sizeHint().expandedTo(kWindowSize));
    closeButton_->setFocus();
}

void ExifInfoGPS::buildActions()
{
    copy_ = new QAction(QStringLiteral("コピー"), this);
    copy_->setShortcut(QKeySequence::Copy);
    selectAll_ = new QAction(QStringLiteral("すべてを選択"), this);
    selectAll_->setShortcut(QKeySequence::SelectAll);
    // Each shortcut acts only while focus is in this window or one of its lists, not while another
    // window has focus.
    for (QAction* a : {copy_, selectAll_})
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(copy_, &QAction::triggered, this, &ExifInfoGPS::CopyString);
    connect(selectAll_, &QAction::triggered, this, &ExifInfoGPS::SelectAllList);
    // The window's own shortcuts take the keys before a list would copy
    // just its current cell.
    addAction(copy_);
    addAction(selectAll_);
    // The same two action objects go into every list; with ActionsContextMenu a right-click shows
    // exactly them.
    for (ExifTabList* list : lists_) {
        list->setContextMenuPolicy(Qt::ActionsContextMenu);
        list->addAction(copy_);
        list->addAction(selectAll_);
    }
}

void ExifInfoGPS::setFileName(const QString& name)
{
    const QString shown = ExifTabs::cellText(name);
    // Elided to the list width of 510 pixels, measured in the label's own font.
    const QString elided = fileName_->fontMetrics().elidedText(shown, Qt::ElideMiddle, kListSize.width());
    fileName_->setText(elided);
    // A tool tip guesses rich text; escaped, the name stays plain.
    fileName_->setToolTip(elided == shown ? QString() : shown.toHtmlEscaped());
}

void ExifInfoGPS::setPages(const std::array<ExifTabs::Page, 4>& pages)
{
    // Matched by index: page 0 goes to the first tab's list, and so on for all four.
    for (size_t i = 0; i < pages.size(); ++i)
        lists_[i]->setRows(pages[i].rows);
}

QString ExifInfoGPS::copyText() const
{
    QString text;
    // Page order: every selected row of the first list, then those of the second, and so on; a
    // list with no selection adds nothing.
    for (const ExifTabList* list : lists_)
        text += list->CopyString2();
    return text;
}

void ExifInfoGPS::CopyString()
{
    const QString text = copyText();
    // With nothing selected anywhere, the clipboard keeps what it had.
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text);
}

void ExifInfoGPS::SelectAllList()
{
    for (ExifTabList* list : lists_)
        list->SelectAllList2();
}

void ExifInfoGPS::PushButton1_Action()
{
    accept();
}

void ExifInfoGPS::setModalRunner(ModalRunner runner)
{
    modalRunner() = std::move(runner);
}

void ExifInfoGPS::ShowModal()
{
    // An empty std::function tests false, which is how setting nullptr restores exec().
    if (modalRunner())
        modalRunner()(*this);
    else
        exec();
}
