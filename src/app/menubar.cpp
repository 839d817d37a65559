#include "app/menubar.h"

#include <QAction>
#include <QCoreApplication>
#include <QHash>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QWidget>


using Kind = MenuItemSpec::Kind;

const std::vector<MenuSpec>& menuBarMenus()
{
    // The names are the keys that items refer to; an empty caption makes buildMenu hide that menu.
    static const std::vector<MenuSpec> menus = {
        {QStringLiteral("File"), QStringLiteral("ファイル"), false},
        {QStringLiteral("Edit"), QStringLiteral("編集"), false},
        {QStringLiteral("View"), QStringLiteral("表示"), true},
        {QStringLiteral("Thmb"), QStringLiteral("操作"), false},
        {QStringLiteral("Win"), QStringLiteral("ウィンドウ"), true},
        {QStringLiteral("Help"), QStringLiteral("ヘルプ"), true},
        {QStringLiteral("UntitledMenu2"), QString(), true},
    };
    return menus;
}

const std::vector<MenuItemSpec>& menuBarItems()
{
    auto s = [](const char* text) { return QString::fromUtf8(text); };
    // Items are built in this order, which fixes their order within each menu and in itemNames; an
    // item naming an unknown menu is skipped by buildItem.
    static const std::vector<MenuItemSpec> items = {
        {s("File"), s("FilePageSetup"), s("ページ設定..."), s("Cmd+Shift+P"), true},
        {s("File"), s("FilePrintSetup"), s("印刷セットアップ..."), {}, true},
        {s("File"), s("FilePrint"), s("プリント..."), s("Cmd+P"), true},
        // Shown on Linux: Qt fires no shortcut of an invisible action, and
        // there is no application menu that would offer quitting instead.
        {s("File"), s("FileQuit"), s("終了"), s("Cmd+Q"), true, Kind::Quit, true},
        {s("Edit"), s("EditUndo"), s("取り消す"), s("Cmd+Z"), false},
        {s("Edit"), s("EditRedo"), s("やり直す"), s("Cmd+Shift+Z"), true},
        {s("Edit"), s("UntitledMenu1"), s("-"), {}, false, Kind::Separator},
        {s("Edit"), s("EditCut"), s("カット"), s("Cmd+X"), false},
        {s("Edit"), s("EditCopy"), s("コピー"), {}, false},
        {s("Edit"), s("EditCopy2"), s("コピー"), s("Cmd+C"), false},
        {s("Edit"), s("EditPaste"), s("ペースト"), s("Cmd+V"), false},
        {s("Edit"), s("EditClear"), s("削除"), {}, false},
        {s("Edit"), s("UntitledSeparator2"), s("-"), {}, true, Kind::Separator},
        {s("Edit"), s("EditSelectAll"), s("すべてを選択"), s("Cmd+A"), false},
        {s("Edit"), s("ApplicationAbout"), s("Kovara dizaについて"), {}, false, Kind::About},
        {s("Edit"), s("EditPref"), s("環境設定..."), {}, false, Kind::Preferences},
        {s("View"), s("ViewReload"), s("フォルダーリストを再取得"), {}, true},
        {s("View"), s("UntitledSeparator3"), s("-"), {}, true, Kind::Separator},
        {s("View"), s("ViewAppear"), s("ツールバーを隠す"), s("Cmd+Option+T"), true},
        {s("View"), s("ViewCustomize"), s("ツールバーをカスタマイズ..."), {}, true},
        {s("Thmb"), s("ThmbL"), s("サムネイルを左に回転"), s("Cmd+L"), false},
        {s("Thmb"), s("ThmbR"), s("サムネイルを右に回転"), s("Cmd+R"), false},
        {s("Thmb"), s("ThmbSeparator0"), s("-"), {}, true, Kind::Separator},
        {s("Thmb"), s("ThmbAdd"), s("印刷リストに追加"), {}, false},
        {s("Thmb"), s("ThmbRemove"), s("印刷リストから削除"), {}, false},
        {s("Win"), s("WinCollapse"), s("しまう"), s("Cmd+M"), true},
        {s("Win"), s("WinZoom"), s("拡大／縮小"), {}, true},
        {s("Win"), s("WinReset"), s("位置をリセット"), {}, true},
        {s("Win"), s("UntitledSeparator"), s("-"), {}, true, Kind::Separator},
        {s("Win"), s("WinBringAllFront"), s("すべてを手前に移動"), {}, true},
        {s("Win"), s("UntitledSeparator0"), s("-"), {}, true, Kind::Separator},
        {s("Win"), s("WinWindow1"), s("Kovara mini"), {}, true},
        {s("Help"), s("HelpHome"), s("ホームページに接続..."), {}, true},
        {s("Help"), s("UntitledSeparator1"), s("-"), {}, true, Kind::Separator},
        {s("Help"), s("HelpReadme"), s("お読み下さい"), {}, true},
        {s("Help"), s("HelpHelpbook"), s("Kovara mini ヘルプ"), {}, true},
    };
    return items;
}

QKeySequence menuShortcut(const QString& spec)
{
    // An empty spec gives an empty sequence, so the action has no shortcut.
    if (spec.isEmpty())
        return {};
    Qt::KeyboardModifiers mods;
    Qt::Key key = Qt::Key_unknown;
    // Cmd maps to Control and Option to Alt, a single letter sets the key, and any other part is
    // ignored. Example: "Cmd+Shift+P" gives Control+Shift+P.
    for (const QString& part : spec.split(QLatin1Char('+'))) {
        if (part == QLatin1String("Cmd"))
            mods |= Qt::ControlModifier;
        else if (part == QLatin1String("Shift"))
            mods |= Qt::ShiftModifier;
        else if (part == QLatin1String("Option"))
            mods |= Qt::AltModifier;
        else if (part.size() == 1 && part.at(0).isLetter())
            key = Qt::Key(Qt::Key_A + (part.at(0).toUpper().unicode() - 'A'));
    }
    // A spec with no letter, such as "Cmd+Shift", gives no shortcut rather than a modifiers-only
    // one.
    if (key == Qt::Key_unknown)
        return {};
    // Ctrl+Alt+T opens a terminal on most desktops and never reaches us.
    if (mods == (Qt::ControlModifier | Qt::AltModifier) && key == Qt::Key_T)
        mods = Qt::ControlModifier | Qt::ShiftModifier;
    return QKeySequence(QKeyCombination(mods, key));
}

struct MenuBar1::Impl {
    struct Slot {
        const MenuItemSpec* spec = nullptr;
        QMenu* menu = nullptr;
        QAction* standIn = nullptr;                // stays in the menu as the slot's anchor
        std::vector<QPointer<QAction>> placed;     // latest last
        // The newest live placed action wins; older ones stay listed so restore can fall back to
        // them.
        QAction* shown() const
        {
            for (auto it = placed.rbegin(); it != placed.rend(); ++it) {
                if (*it)
                    return *it;
            }
            return nullptr;
        }
    };
    // The menus are created without a parent, so these pointers are what destroy them.
    std::vector<std::unique_ptr<QMenu>> menus;   // top-level menus, bar order
    QHash<QString, QMenu*> menuByName;
    // Keyed by slot name; a repeated name in the table would replace the earlier slot but appear
    // twice in itemOrder.
    QHash<QString, Slot> itemSlots;
    QStringList itemOrder;
};

namespace {
// Menus are widgets and must not outlive the application object; when the
// process ends without one the instance is left to the system.
struct Holder {
    std::unique_ptr<MenuBar1> bar;
    ~Holder()
    {
        if (!QCoreApplication::instance())
            (void)bar.release();
    }
};
Holder& holder()
{
    static Holder h;
    return h;
}

// Runs as the application object is destroyed, before its widgets go,
// whether or not its event loop ever quit.
void releaseMenuBar()
{
    holder().bar.reset();
}
} // namespace

MenuBar1* MenuBar1::instance()
{
    Holder& h = holder();
    // Constructor runs after the holder owns the object, so a call to instance made while building
    // returns it instead of making a second one.
    if (!h.bar) {
        h.bar.reset(new MenuBar1());
        h.bar->Constructor();
        // The post routine is registered only when an application exists at first use; otherwise
        // the Holder destructor decides what happens.
        if (QCoreApplication::instance())
            qAddPostRoutine(releaseMenuBar);
    }
    return h.bar.get();
}

MenuBar1::MenuBar1() : d(std::make_unique<Impl>()) {}

MenuBar1::~MenuBar1() = default;

void MenuBar1::Constructor()
{
    for (const MenuSpec& m : menuBarMenus())
        buildMenu(m);
    for (const MenuItemSpec& item : menuBarItems())
        buildItem(item);
}

void MenuBar1::buildMenu(const MenuSpec& spec)
{
    auto menu = std::make_unique<QMenu>(spec.caption);
    menu->setObjectName(spec.name);
    // Both the menu and its menu action carry the name, so either can be found by object name.
    menu->menuAction()->setObjectName(spec.name);
    // An empty caption would leave a blank, clickable slot in the bar.
    menu->menuAction()->setVisible(!spec.caption.isEmpty());
    d->menuByName.insert(spec.name, menu.get());
    d->menus.push_back(std::move(menu));
}

namespace {
void applySpec(QAction* action, const MenuItemSpec& spec)
{
    action->setObjectName(spec.name);
    if (spec.kind != Kind::Separator) {
        action->setText(spec.caption);
        action->setShortcut(menuShortcut(spec.shortcut));
    }
    action->setVisible(spec.visible);
    switch (spec.kind) {
    case Kind::About: action->setMenuRole(QAction::AboutRole); break;
    case Kind::Preferences: action->setMenuRole(QAction::PreferencesRole); break;
    case Kind::Quit: action->setMenuRole(QAction::QuitRole); break;
    default: action->setMenuRole(QAction::NoRole); break;
    }
}
} // namespace

void MenuBar1::buildItem(const MenuItemSpec& spec)
{
    QMenu* menu = d->menuByName.value(spec.menu);
    if (!menu)
        return;
    QAction* action = nullptr;
    if (spec.kind == Kind::Separator) {
        // addSeparator parents the new action to the menu; reparenting it to this makes the bar
        // own it like the other items.
        action = menu->addSeparator();
        action->setParent(this);
    } else {
        action = new QAction(this);
        menu->addAction(action);
    }
    applySpec(action, spec);
    // Items start enabled only when the autoEnable flag is set; owners change this later, as
    // InitMenu does for About and Redo.
    action->setEnabled(spec.autoEnable);
    // The slot points into the static table, which lives for the whole run, so the pointer stays
    // valid.
    d->itemSlots.insert(spec.name, Impl::Slot{&spec, menu, action, {}});
    d->itemOrder << spec.name;
}

QAction* MenuBar1::place(const QString& name, QAction* action)
{
    const auto it = d->itemSlots.find(name);
    // Unknown names, null actions and separator slots give nullptr, and the action is then not
    // shown in the menu.
    if (it == d->itemSlots.end() || !action || it->spec->kind == Kind::Separator)
        return nullptr;
    Impl::Slot& slot = *it;
    // Only the action currently shown leaves the menu; it stays in placed so restore can bring it
    // back.
    if (QAction* previous = slot.shown())
        slot.menu->removeAction(previous);
    // The owner's action takes the slot's name, caption, shortcut, visibility and role; its
    // enabled state is left as the owner set it.
    applySpec(action, *slot.spec);
    slot.placed.emplace_back(action);
    slot.menu->insertAction(slot.standIn, action);
    slot.standIn->setVisible(false);
    // The name is captured by value, so the slot is looked up again when the action dies; with the
    // bar as context, the connection goes if the bar is destroyed first.
    connect(action, &QObject::destroyed, this, [this, name] { restore(name); });
    return action;
}

void MenuBar1::restore(const QString& name)
{
    const auto it = d->itemSlots.find(name);
    if (it == d->itemSlots.end())
        return;
    Impl::Slot& slot = *it;
    // Drops every placed action that is already gone before choosing what to show.
    std::erase_if(slot.placed, [](const QPointer<QAction>& a) { return a.isNull(); });
    if (QAction* shown = slot.shown()) {
        if (!slot.menu->actions().contains(shown))
            slot.menu->insertAction(slot.standIn, shown);
        return;
    }
    slot.standIn->setVisible(slot.spec->visible);
}

QAction* MenuBar1::item(const QString& name) const
{
    const auto it = d->itemSlots.constFind(name);
    if (it == d->itemSlots.constEnd())
        return nullptr;
    QAction* shown = it->shown();
    return shown ? shown : it->standIn;
}

QMenu* MenuBar1::menu(const QString& name) const
{
    return d->menuByName.value(name);
}

QStringList MenuBar1::itemNames() const
{
    // Table order, separators included.
    return d->itemOrder;
}

void MenuBar1::install(QMenuBar* bar) const
{
    // Hidden menus are added too; their menu action stays invisible in the bar.
    for (const auto& menu : d->menus)
        bar->addMenu(menu.get());
}

