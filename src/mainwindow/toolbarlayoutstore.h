#pragma once
// The user's toolbar arrangement and its shown/hidden state, kept in a small
// text file in the preferences folder so that it survives a restart.

#include <QString>
#include <QStringList>
#include <optional>

struct ToolbarLayout {
    QStringList identifiers;   // in toolbar order, spaces included
    bool visible = true;
    bool operator==(const ToolbarLayout&) const = default;
};

class ToolbarLayoutStore {
public:
    // The file "MySampleToolbar" inside folder.
    explicit ToolbarLayoutStore(QString folder);

    QString filePath() const;
    // Nothing when the file is missing or not ours; unknown or repeated items
    // are dropped from what is read.
    std::optional<ToolbarLayout> load() const;
    // Written atomically; false when the folder cannot be written.
    bool save(const ToolbarLayout& layout) const;

    static ToolbarLayout defaults();

private:
    QString folder_;
};
