#pragma once
// The application's one menu bar: seven top-level menus and their items,
// built once from a table. On Linux a menu bar belongs to a window, so the
// menus and their QActions live here, app-wide, and the main window hangs
// the same menus into its own QMenuBar. Toolbar and context menu reuse the
// very same QActions, so enabled states cannot drift apart.

#include <QKeySequence>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;

// One row of the menu table.
struct MenuItemSpec {
    enum class Kind { Plain, Separator, About, Preferences, Quit };
    QString menu;        // name of the top-level menu it belongs to
    QString name;        // unique item name
    QString caption;
    QString shortcut;    // "Cmd+Shift+P" form; empty for none
    bool autoEnable = true;
    Kind kind = Kind::Plain;
    bool visible = true;
};

struct MenuSpec {
    QString name;
    QString caption;
    bool autoEnable = true;
};

// The bar as data, in menu-bar order.
const std::vector<MenuSpec>& menuBarMenus();
const std::vector<MenuItemSpec>& menuBarItems();

// Maps "Cmd+Option+T" style text onto a key sequence: Cmd is Ctrl. A
// combination that desktops keep for themselves is replaced by a free one.
QKeySequence menuShortcut(const QString& spec);

class MenuBar1 : public QObject {
    Q_OBJECT
public:
    // The single instance, built on first use.
    static MenuBar1* instance();
    ~MenuBar1() override;

    // Item or top-level menu by name; nullptr when the bar has no such name.
    QAction* item(const QString& name) const;
    QMenu* menu(const QString& name) const;
    QStringList itemNames() const;

    // Hangs the top-level menus into a window's menu bar.
    void install(QMenuBar* bar) const;

    // Runs the handler when the item is chosen, for as long as context lives.
    // When several windows register one name, the active one's runs.
    void addHandler(const QString& name, QObject* context, std::function<bool()> handler);

    // Accessors of the items that other code touches by name.
    QAction* FilePageSetup() const { return item(QStringLiteral("FilePageSetup")); }
    QAction* FilePrintSetup() const { return item(QStringLiteral("FilePrintSetup")); }
    QAction* FilePrint() const { return item(QStringLiteral("FilePrint")); }
    QAction* EditCopy() const { return item(QStringLiteral("EditCopy")); }
    QAction* EditSelectAll() const { return item(QStringLiteral("EditSelectAll")); }
    QAction* EditPref() const { return item(QStringLiteral("EditPref")); }
    QAction* ApplicationAbout() const { return item(QStringLiteral("ApplicationAbout")); }
    QAction* ViewAppear() const { return item(QStringLiteral("ViewAppear")); }
    QAction* ThmbL() const { return item(QStringLiteral("ThmbL")); }
    QAction* ThmbR() const { return item(QStringLiteral("ThmbR")); }
    QAction* ThmbAdd() const { return item(QStringLiteral("ThmbAdd")); }
    QAction* ThmbRemove() const { return item(QStringLiteral("ThmbRemove")); }
    QAction* WinReset() const { return item(QStringLiteral("WinReset")); }
    QAction* WinWindow1() const { return item(QStringLiteral("WinWindow1")); }

private:
    MenuBar1();
    void Constructor();
    void buildMenu(const MenuSpec& spec);
    void buildItem(const MenuItemSpec& spec);
    void dispatch(const QString& name);

    struct Impl;
    std::unique_ptr<Impl> d;
};
