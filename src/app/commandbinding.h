#pragma once
// The one way a command action runs its command. Every command of the
// program has one QAction, created by the object that owns the command and
// shown by the menu bar, the toolbar and the grid's contextual menu alike;
// the action is connected to its command here and nowhere else.
//
// A command that fails is reported, never swallowed: an exception that
// escapes it becomes a caution alert naming the command, and the program
// carries on.

#include <QString>
#include <functional>

class QAction;
class QObject;
class QWidget;

namespace Commands {

// A command's action, owned by owner: shown in the menu bar's slot of that
// name (none for an empty name), running command under the rule of bind.
QAction* create(const QString& menuItem, QObject* owner, QWidget* parent,
                std::function<void()> command);

// Runs command whenever the action fires, for as long as the action lives.
// Failures are reported over parent (the application when null).
void bind(QAction* action, QWidget* parent, std::function<void()> command);

// Runs a command once under the same rule; false when it failed.
bool run(QWidget* parent, const QString& caption, const std::function<void()>& command);

// The alert's message for a failed command of this caption.
QString failureMessage(const QString& caption);

} // namespace Commands
