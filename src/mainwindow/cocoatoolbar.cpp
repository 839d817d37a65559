/*
 * Builds the window's top toolbar and decorates the command actions it may show. The constructor
 * asks the lookup for each table item's action, sets its label, tooltip and icon, and keeps it in
 * actions_ by tag, but places nothing. applyLayout then puts the chosen items and spacers on the
 * toolbar, recording each in placed_ in order. itemButton and layoutIdentifiers read placed_ back,
 * so they only see what the last applyLayout placed.
 */
#include "mainwindow/cocoatoolbar.h"

#include "mainwindow/toolbaritems.h"

#include <QLayout>
#include <QMainWindow>
#include <QToolButton>

namespace {
constexpr int kSpaceWidth = 12;
constexpr int kIconSize = 24;
// Labels in the small toolbar size keep all default items in the smallest
// window.
constexpr int kLabelPixelSize = 11;
} // namespace

// Static libraries need their resources registered by hand.
static void initToolbarResources()
{
    // Kept in a global-scope function because Q_INIT_RESOURCE cannot be used inside a namespace.
    Q_INIT_RESOURCE(toolbar);
}

CocoaToolBar::CocoaToolBar(QMainWindow* window, const ActionLookup& actionOf)
    : QToolBar(window)
{
    initToolbarResources();
    setObjectName(QStringLiteral("MySampleToolbar"));
    setWindowTitle(QStringLiteral("ツールバー"));
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setIconSize(QSize(kIconSize, kIconSize));
    QFont labelFont = font();
    labelFont.setPixelSize(kLabelPixelSize);
    setFont(labelFont);
    // With zero spacing, the gaps between items come only from the spacer widgets that addSpace
    // adds.
    layout()->setSpacing(0);
    setMovable(false);
    setFloatable(false);
    // The View menu's own command shows and hides the toolbar.
    toggleViewAction()->setVisible(false);
    setContextMenuPolicy(Qt::PreventContextMenu);

    for (const ToolbarItems::ItemDef& def : ToolbarItems::table()) {
        // With an empty lookup, every item is skipped. An item whose lookup returns null never
        // enters actions_, so itemAction returns nullptr for its tag.
        QAction* action = actionOf ? actionOf(def.tag) : nullptr;
        if (!action)
            continue;
        action->setIconText(QString::fromUtf8(def.label));
        action->setToolTip(QString::fromUtf8(def.toolTip));
        action->setIcon(iconImage(QString::fromUtf8(def.themeIcon),
                                  ToolbarItems::fallbackPath(def)));
        // The same action also sits in the menu bar, which therefore shows it without the icon.
        action->setIconVisibleInMenu(false);
        actions_.insert(def.tag, action);
    }
    window->addToolBar(Qt::TopToolBarArea, this);
}

QAction* CocoaToolBar::itemAction(int tag) const
{
    // nullptr for a tag that had no action at construction.
    return actions_.value(tag, nullptr);
}

QToolButton* CocoaToolBar::itemButton(int tag) const
{
    QAction* action = itemAction(tag);
    if (!action)
        return nullptr;
    // Only actions recorded in placed_ count, so an item the user took off the toolbar gives
    // nullptr even if a widget could still be found for it.
    for (const auto& [id, placed] : placed_) {
        if (placed == action)
            return qobject_cast<QToolButton*>(widgetForAction(action));
    }
    return nullptr;
}

void CocoaToolBar::applyLayout(const QStringList& identifiers)
{
    // Command actions are only removed, because menus share them. Spacer actions were made by
    // addWidget for this toolbar alone, so they are freed.
    for (const auto& [id, action] : placed_) {
        removeAction(action);
        if (ToolbarItems::isSpace(id))
            action->deleteLater();   // the spacer's own widget action
    }
    placed_.clear();

    // An identifier whose item has no action is skipped and not recorded, so layoutIdentifiers
    // will leave it out of the stored layout.
    for (const QString& id : ToolbarItems::sanitize(identifiers)) {
        if (ToolbarItems::isSpace(id)) {
            addSpace(id);
            continue;
        }
        QAction* action = itemAction(ToolbarItems::byIdentifier(id)->tag);
        if (!action)
            continue;
        addAction(action);
        placed_.emplace_back(id, action);
    }
}

void CocoaToolBar::addSpace(const QString& identifier)
{
    auto* spacer = new QWidget(this);
    // The flexible space takes whatever width is left over; any other space identifier gets a
    // fixed 12-pixel gap.
    if (identifier == QLatin1String(ToolbarItems::kFlexibleSpaceItem))
        spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    else
        spacer->setFixedWidth(kSpaceWidth);
    // The action that addWidget returns is recorded, so the next applyLayout can remove and free
    // it.
    placed_.emplace_back(identifier, addWidget(spacer));
}

QStringList CocoaToolBar::layoutIdentifiers() const
{
    QStringList ids;
    // Spaces are included, in toolbar order, so the list can be fed back to applyLayout unchanged.
    for (const auto& [id, action] : placed_)
        ids << id;
    return ids;
}

QIcon CocoaToolBar::iconImage(const QString& themeName, const QString& fallbackPath)
{
    // Registered here too, because this static function can run before any toolbar is built.
    initToolbarResources();
    if (!themeName.isEmpty() && QIcon::hasThemeIcon(themeName))
        return QIcon::fromTheme(themeName);
    return QIcon(fallbackPath);
}
