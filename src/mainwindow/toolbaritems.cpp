/*
 * Holds the fixed table of the ten toolbar items and finds entries in it by tag or by identifier,
 * scanning the table in order. The palette list and the first-start arrangement are built from
 * tags through the table. sanitize checks any stored or chosen list against the same table, so the
 * table alone settles which identifiers count.
 */
#include "mainwindow/toolbaritems.h"

#include <QSet>
#include <array>

namespace ToolbarItems {
namespace {

// clang-format off
constexpr std::array<ItemDef, 10> kItems{{
    {PageSetup, "My Page Setup Toolbar Item", "ページ設定",
     "プリンタの種類や用紙サイズを設定します", "document-page-setup", "printerdotmatrix"},
    {RotateL, "My Rotate L Toolbar Item", "左回転",
     "サムネイルを左に90°回転します", "object-rotate-left", "arrowcounterclockwise"},
    {RotateR, "My Rotate R Toolbar Item", "右回転",
     "サムネイルを右に90°回転します", "object-rotate-right", "arrowclockwise"},
    {Exif, "My Exif Toolbar Item", "Exif情報",
     "Exif情報ダイアログを表示します", "document-properties", "listbulletrectangle"},
    {AddList, "My Add List Toolbar Item", "印刷リストに追加",
     "選択した画像を印刷リストに追加します", "list-add", "textbadgeplus"},
    {DelList, "My Del List Toolbar Item", "印刷リストから削除",
     "選択した画像を印刷リストから削除します", "list-remove", "textbadgeminus"},
    // No blank between "Setup" and "Toolbar": stored arrangements carry it so.
    {PrintSetup, "My Print SetupToolbar Item", "印刷セットアップ",
     "画像ごとに印刷時のサイズや向きを設定するダイアログを表示します",
     "document-print-preview", "printerdotmatrixfill"},
    {Print, "My Print Toolbar Item", "プリント",
     "印刷します", "document-print", "printer1"},
    {Pref, "My Pref Toolbar Item", "環境設定",
     "環境設定を行います", "preferences-system", "gearshape"},
    {ListReload, "My ListReload Toolbar Item", "リスト再取得",
     "フォルダーリストを再取得します", "view-refresh", "return1"},
}};
// clang-format on

QString idOf(int tag)
{
    // Every caller here passes a tag that is in kItems, so byTag finds an entry.
    return QString::fromUtf8(byTag(tag)->identifier);
}

} // namespace

std::span<const ItemDef> table()
{
    return kItems;
}

const ItemDef* byTag(int tag)
{
    for (const ItemDef& d : kItems) {
        if (d.tag == tag)
            return &d;
    }
    return nullptr;
}

const ItemDef* byIdentifier(const QString& identifier)
{
    for (const ItemDef& d : kItems) {
        // Letter case is ignored, so a stored "MY PRINT TOOLBAR ITEM" still finds Print.
        if (identifier.compare(QString::fromUtf8(d.identifier), Qt::CaseInsensitive) == 0)
            return &d;
    }
    return nullptr;
}

QString fallbackPath(const ItemDef& def)
{
    return QStringLiteral(":/toolbar/%1.svg").arg(QString::fromUtf8(def.fallback));
}

QStringList allowedIdentifiers()
{
    QStringList ids;
    // Palette order puts reload (610) before preferences (609), unlike the tag order.
    for (const int tag : {601, 602, 603, 604, 605, 606, 607, 608, 610, 609})
        ids << idOf(tag);
    ids << QString::fromUtf8(kSpaceItem) << QString::fromUtf8(kFlexibleSpaceItem);
    return ids;
}

QStringList defaultIdentifiers()
{
    const QString space = QString::fromUtf8(kSpaceItem);
    return {idOf(601), space, idOf(602), idOf(603), idOf(604), space,
            idOf(605), idOf(606), idOf(607), idOf(608),
            QString::fromUtf8(kFlexibleSpaceItem), idOf(609)};
}

bool isSpace(const QString& identifier)
{
    // Spaces are compared exactly, unlike items. A space entry with other letter case is not a
    // space, and sanitize then drops it as unknown.
    return identifier == QLatin1String(kSpaceItem)
        || identifier == QLatin1String(kFlexibleSpaceItem);
}

QStringList sanitize(const QStringList& identifiers)
{
    QStringList out;
    QSet<int> seen;
    for (const QString& id : identifiers) {
        if (isSpace(id)) {
            out << id;
            continue;
        }
        const ItemDef* def = byIdentifier(id);
        // Example: ["My Print Toolbar Item", space, "my print toolbar item", "x"] gives [Print,
        // space]. The second entry repeats tag 608, and "x" is unknown.
        if (!def || seen.contains(def->tag))
            continue;
        seen.insert(def->tag);
        // The table's spelling is written, not the input's, so case variants come out in one form.
        out << QString::fromUtf8(def->identifier);
    }
    return out;
}

} // namespace ToolbarItems
