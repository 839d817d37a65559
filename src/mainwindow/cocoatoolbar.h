#pragma once
// The main window's toolbar "MySampleToolbar": ten command items with icon
// and label, arranged by the user's stored choice. Items reuse the window's
// menu actions where a menu command exists, so both share one enabled state.

#include <QHash>
#include <QIcon>
#include <QStringList>
#include <QToolBar>
#include <functional>
#include <vector>

class QMainWindow;
class QToolButton;

class CocoaToolBar : public QToolBar {
    Q_OBJECT
public:
    // The window's action for a tag, or nullptr when no menu command has one.
    using ActionLookup = std::function<QAction*(int tag)>;
    // Runs the command of a tag whose action the toolbar made itself.
    using ClickHandler = std::function<void(int tag)>;

    CocoaToolBar(QMainWindow* window, const ActionLookup& shared, ClickHandler onClick);

    // The action of an item, whether or not it is on the toolbar now.
    QAction* itemAction(int tag) const;
    // The button of an item on the toolbar (also when it sits in the
    // overflow menu); nullptr when the user took the item off the toolbar.
    QToolButton* itemButton(int tag) const;

    void applyLayout(const QStringList& identifiers);
    QStringList layoutIdentifiers() const;

    // A theme icon where the desktop has one, our own picture otherwise.
    static QIcon iconImage(const QString& themeName, const QString& fallbackPath);

private:
    void addSpace(const QString& identifier);

    ClickHandler onClick_;
    QHash<int, QAction*> actions_;
    // What is on the toolbar, in order: the identifier and the action placed.
    std::vector<std::pair<QString, QAction*>> placed_;
};
