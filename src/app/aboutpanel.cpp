/*
 * A fixed 420 x 260 about dialog built from four plain-text labels at fixed positions that is
 * dismissed by a click anywhere on it. makeLabel gives each label its geometry, font and colour,
 * and makes it transparent to the mouse, so presses reach the dialog's own mousePressEvent, which
 * hides the panel. The credits come from a static function, so they can be read without building a
 * dialog.
 */
#include "app/aboutpanel.h"

#include <QLabel>
#include <QMouseEvent>

namespace {
// The label is a child of parent, so Qt deletes it with the dialog; its text is centred
// horizontally, plain, and cannot be selected.
QLabel* makeLabel(QWidget* parent, const char* name, const QRect& geometry, const QColor& colour,
                  int pixelSize, bool italic)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    QFont f = label->font();
    f.setPixelSize(pixelSize);
    f.setItalic(italic);
    label->setFont(f);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
    // Presses on a label dismiss the panel like presses on its background.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}
} // namespace

// CustomizeWindowHint with only these hints leaves a title bar and a close button, without
// minimise or maximise buttons.
AboutPanel::AboutPanel(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("AboutPanel"));
    setWindowTitle(QString());
    setFixedSize(420, 260);
    setSizeGripEnabled(false);

    name_ = makeLabel(this, "StaticText1", QRect(100, 22, 220, 50), QColor(0, 0, 255), 32, true);
    name_->setText(QStringLiteral("Kovara mini"));
    credits_ = makeLabel(this, "StaticText2", QRect(40, 142, 340, 110), QColor(51, 0, 0), 10, false);
    credits_->setWordWrap(true);
    version_ = makeLabel(this, "StaticText3", QRect(160, 102, 100, 14), QColor(0, 51, 102), 12, false);
    version_->setWordWrap(true);
    subtitle_ = makeLabel(this, "Label1", QRect(140, 65, 140, 20), QColor(0, 51, 102), 10, true);
    // Disabled so the label paints with the Disabled role, which the palette below sets to the
    // same blue at alpha 128, giving the subtitle a dimmed look.
    subtitle_->setEnabled(false);
    QPalette dimmed = subtitle_->palette();
    dimmed.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0, 51, 102, 128));
    subtitle_->setPalette(dimmed);

    credits_->setText(creditsText());
}

QString AboutPanel::creditsText()
{
    return QStringLiteral("Author: The Kovara mini developers\n\n"
                          "E-Mail: not published; see the help book\n\n"
                          "Built with Qt " QT_VERSION_STR " and C++20\n\n"
                          "Copyright 2026 The Kovara mini developers\n");
}

void AboutPanel::mousePressEvent(QMouseEvent* event)
{
    // The press is accepted and the panel only hidden, not deleted, so the same dialog object can
    // be shown again.
    event->accept();
    hide();
}
