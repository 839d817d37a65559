#pragma once
// A small dialog to choose the toolbar's items and their order: what can be
// added on the left, the toolbar's items on the right.

#include <QDialog>
#include <QStringList>
#include <optional>

class QListWidget;
class QListWidgetItem;
class QPushButton;

class ToolbarCustomizeDialog : public QDialog {
    Q_OBJECT
public:
    explicit ToolbarCustomizeDialog(const QStringList& current, QWidget* parent = nullptr);

    QStringList chosen() const;

    // The buttons' actions, public so tests drive them without clicks.
    void addSelected();
    void removeSelected();
    void moveSelected(int delta);
    void resetToDefault();

    QListWidget* availableList() const { return available_; }
    QListWidget* toolbarList() const { return toolbar_; }

private:
    void fill(const QStringList& current);
    static QListWidgetItem* makeItem(const QString& identifier);
    void updateButtons();

    QListWidget* available_;
    QListWidget* toolbar_;
    QPushButton* addButton_;
    QPushButton* removeButton_;
    QPushButton* upButton_;
    QPushButton* downButton_;
};

// How the window asks the user; tests answer without a modal loop.
class ToolbarCustomizer {
public:
    virtual ~ToolbarCustomizer() = default;
    // The new arrangement, or nothing when the user cancelled.
    virtual std::optional<QStringList> customize(QWidget* parent, const QStringList& current) = 0;
};

class DialogToolbarCustomizer : public ToolbarCustomizer {
public:
    std::optional<QStringList> customize(QWidget* parent, const QStringList& current) override;
};
