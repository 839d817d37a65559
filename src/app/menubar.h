#pragma once
// The application's one menu bar: seven top-level menus and their items,
// built once from a table. On Linux a menu bar belongs to a window, so the
// menus live here, app-wide, and the main window hangs the same menus into
// its own QMenuBar.
//
// The bar does not run commands. Each command's QAction is created by the
// object that owns the command (the application, the main window or one of
// its controllers) and placed into its item's slot; the toolbar and the
// grid's contextual menu show that very action, so enabled states cannot
// drift apart. Until an owner places its action, and after the owner is
// gone, the slot shows an inert stand-in with the table's caption.

#include <QKeySequence>
#include <QObject>
#include <QString>
#include <QStringList>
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

    // The action shown in an item's slot (the placed one, else the
    // stand-in), or the top-level menu by name; nullptr for an unknown name.
    QAction* item(const QString& name) const;
    QMenu* menu(const QString& name) const;
    QStringList itemNames() const;

    // Hangs the top-level menus into a window's menu bar.
    void install(QMenuBar* bar) const;

    // Shows the owner's action in the item's slot, with the table's caption,
    // shortcut, role, name and visibility, for as long as the action lives;
    // the latest placed action wins. Returns the action, or nullptr (and
    // places nothing) for a name the table does not hold.
    QAction* place(const QString& name, QAction* action);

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
    void restore(const QString& name);

    struct Impl;
    std::unique_ptr<Impl> d;
};
