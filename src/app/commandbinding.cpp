/*
 * Runs every command under a catch-all. run calls the command; on an exception it takes the
 * exception's text, or a fixed text for non-standard exceptions. It then shows an OK alert whose
 * message names the command by its caption, with mnemonics and trailing dots removed. bind ties an
 * action's triggered signal to run. create makes an action owned by the caller, places it in the
 * named menu-bar slot and binds it.
 */
#include "app/commandbinding.h"

#include "app/cautionalert.h"
#include "app/menubar.h"

#include <QAction>
#include <QPointer>
#include <QWidget>

#include <exception>

namespace Commands {

namespace {
// "プリント..." reads "「プリント」" in a sentence.
QString bare(QString caption)
{
    caption.remove(QLatin1Char('&'));
    // Removes any number of trailing ASCII dots or ellipsis characters, so "Save..." and "Save…"
    // both become "Save".
    while (caption.endsWith(QLatin1Char('.')) || caption.endsWith(QChar(0x2026)))
        caption.chop(1);
    return caption;
}
} // namespace

QString failureMessage(const QString& caption)
{
    const QString name = bare(caption);
    return name.isEmpty() ? QStringLiteral("コマンドを実行できませんでした。")
                          : QStringLiteral("「%1」を実行できませんでした。").arg(name);
}

bool run(QWidget* parent, const QString& caption, const std::function<void()>& command)
{
    QString why;
    try {
        command();
        return true;
    } catch (const std::exception& e) {
        why = QString::fromLocal8Bit(e.what());
    } catch (...) {
        why = QStringLiteral("予期しないエラーが発生しました。");
    }
    // The alert must not fail in turn and take the event loop down.
    try {
        Globals::gCautionDlg1(parent, failureMessage(caption), why);
    } catch (...) {
    }
    return false;
}

void bind(QAction* action, QWidget* parent, std::function<void()> command)
{
    if (!action || !command)
        return;
    // The action is the connection's context, so the connection ends with the action. The parent
    // is held by a QPointer, so a deleted parent makes the report fall back to the application.
    QObject::connect(action, &QAction::triggered, action,
                     [action, guard = QPointer<QWidget>(parent), command = std::move(command)] {
                         // The caption is read at each trigger, so the alert names the action's
                         // current text.
                         run(guard.data(), action->text(), command);
                     });
}

QAction* create(const QString& menuItem, QObject* owner, QWidget* parent,
                std::function<void()> command)
{
    auto* action = new QAction(owner);
    if (!menuItem.isEmpty())
        MenuBar1::instance()->place(menuItem, action);
    bind(action, parent, std::move(command));
    return action;
}

} // namespace Commands
