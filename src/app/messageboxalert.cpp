/*
 * Shows a caution alert as a blocking warning box and maps the clicked button back to an answer.
 */
#include "app/messageboxalert.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

void MessageBoxAlert::beep()
{
    QApplication::beep();
}

AlertAnswer MessageBoxAlert::present(const CautionAlert& alert)
{
    QMessageBox box(alert.parent);
    box.setIcon(QMessageBox::Warning);
    // Messages may quote file names; they must never be taken for markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(alert.message);
    box.setInformativeText(alert.explanation);
    // The informative label is found by Qt's internal object name; if it is not found, the
    // explanation keeps the box's default text format.
    if (auto* info = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
        info->setTextFormat(Qt::PlainText);

    QPushButton* action = box.addButton(alert.actionCaption, QMessageBox::AcceptRole);
    QPushButton* alternate = nullptr;
    // The button count decides the box: 1 gives the action only, 2 adds cancel, and 3 or more adds
    // the alternate as well.
    if (alert.buttons > 2)
        alternate = box.addButton(alert.alternateCaption, QMessageBox::DestructiveRole);
    if (alert.buttons > 1)
        box.setEscapeButton(box.addButton(alert.cancelCaption, QMessageBox::RejectRole));
    box.setDefaultButton(action);
    // With a parent the box blocks only that window; without one it blocks the whole application.
    box.setWindowModality(alert.parent ? Qt::WindowModal : Qt::ApplicationModal);
    box.exec();

    const auto* clicked = box.clickedButton();
    if (clicked == action)
        return AlertAnswer::Action;
    if (alternate && clicked == alternate)
        return AlertAnswer::Alternate;
    // Escape clicks cancel when there is one. A box closed with no button clicked gives None.
    return clicked ? AlertAnswer::Cancel : AlertAnswer::None;
}
