/*
 * Reads and writes the toolbar arrangement as a text file: a header line, a "visible=" line, then
 * one identifier per line. Both directions pass the identifiers through sanitize, so unknown or
 * repeated items reach neither the file nor the caller.
 */
#include "mainwindow/toolbarlayoutstore.h"

#include "mainwindow/toolbaritems.h"
#include "platform/standardfolders.h"

#include <QDir>
#include <QFile>

namespace {
const QByteArray kHeader = "MySampleToolbar";
const QByteArray kVisibleKey = "visible=";
constexpr qint64 kMaxFileSize = 64 * 1024;   // a real arrangement is well under 1 KiB
} // namespace

ToolbarLayoutStore::ToolbarLayoutStore(QString folder) : folder_(std::move(folder)) {}

QString ToolbarLayoutStore::filePath() const
{
    return QDir(folder_).filePath(QString::fromLatin1(kHeader));
}

ToolbarLayout ToolbarLayoutStore::defaults()
{
    return {ToolbarItems::defaultIdentifiers(), true};
}

std::optional<ToolbarLayout> ToolbarLayoutStore::load() const
{
    const std::optional<QByteArray> data = Platform::readSettingsFile(filePath(), kMaxFileSize);
    if (!data)
        return std::nullopt;
    const QList<QByteArray> lines = data->split('\n');
    // The first two lines must be the header and the visible key. Anything else means the file is
    // not this format, and load returns nothing.
    if (lines.size() < 2 || lines[0].trimmed() != kHeader
        || !lines[1].trimmed().startsWith(kVisibleKey))
        return std::nullopt;

    ToolbarLayout layout;
    // Only a value of exactly "0" hides the toolbar. "visible=", "visible=no" or any other value
    // reads as shown.
    layout.visible = lines[1].trimmed().mid(kVisibleKey.size()) != "0";
    QStringList ids;
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QString id = QString::fromUtf8(lines[i].trimmed());
        if (!id.isEmpty())
            ids << id;
    }
    layout.identifiers = ToolbarItems::sanitize(ids);
    return layout;
}

bool ToolbarLayoutStore::save(const ToolbarLayout& layout) const
{
    if (!QDir().mkpath(folder_))
        return false;
    QByteArray data = kHeader + '\n' + kVisibleKey + (layout.visible ? "1" : "0") + '\n';
    for (const QString& id : ToolbarItems::sanitize(layout.identifiers))
        data += id.toUtf8() + '\n';
    return Platform::writeSettingsFile(filePath(), data);
}
