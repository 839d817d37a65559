#pragma once
// The main window's toolbar "MySampleToolbar": ten command items with icon
// and label, arranged by the user's stored choice. Every item shows the
// command's own action (the one the menu bar and the contextual menu show),
// so all share one enabled state and one way to run.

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
    // The command's action for a tag; an item without one is left out.
    using ActionLookup = std::function<QAction*(int tag)>;

    CocoaToolBar(QMainWindow* window, const ActionLookup& actionOf);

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

    QHash<int, QAction*> actions_;
    // What is on the toolbar, in order: the identifier and the action placed.
    std::vector<std::pair<QString, QAction*>> placed_;
};
