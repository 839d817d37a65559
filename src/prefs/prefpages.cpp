/*
 * Holds the fixed table of the seven preference pages, indexed by page number. Small pure rules
 * decide which pages a run offers, where it opens and how toolbar names and list rows map to
 * pages. Page 6 is offered only in expert mode. An unknown or unoffered input falls back to page 0
 * rather than failing.
 */
#include "prefs/prefpages.h"

#include "core/globals.h"
#include "core/prefstore.h"

#include <array>

namespace PrefPages {

namespace {

// Entry order is page order, and GetPageNo relies on it. The heights give each page's own content
// height.
constexpr std::array<Page, kPageCount> kPages{{
    {"ToolItem1", "カラー", "環境設定カラー", 310},
    {"ToolItem2", "サムネイル", "環境設定サムネイル", 240},
    {"ToolItem3", "カメラ", "環境設定カメラ", 160},
    {"ToolItem4", "印刷セットアップ", "環境設定印刷セットアップ", 350},
    {"ToolItem5", "プリント", "環境設定プリント", 330},
    {"ToolItem6", "その他", "環境設定その他", 265},
    {"ToolItem7", "エキスパート", "環境設定エキスパート", 290},
}};

} // namespace

const Page* page(int number)
{
    if (number < 0 || number >= kPageCount)
        return nullptr;
    return &kPages[static_cast<size_t>(number)];
}

bool isShown(int number, bool expert)
{
    // Example: -1 gives false, 0..5 give true, 6 gives the expert flag, and 7 or more give false.
    return number >= 0 && (number < kExpertPage || (number == kExpertPage && expert));
}

int openingPage(qint64 stored, bool expert)
{
    const int p = static_cast<int>(PrefStore::sanitize(prefLastPage, stored));
    // A stored 6 in a non-expert run opens page 0.
    return isShown(p, expert) ? p : 0;
}

int GetPageNo(const QString& itemName)
{
    for (int i = 0; i < kPageCount; ++i) {
        if (itemName == QLatin1String(kPages[static_cast<size_t>(i)].item))
            return i;
    }
    // An unknown name gives 0, the same result as "ToolItem1".
    return 0;
}

std::vector<int> openingSequence(int p)
{
    if (page(p) == nullptr)
        return {};
    // Example: p=2 gives {3, 2}, and p=6 wraps to {0, 6}.
    return {(p + 1) % kPageCount, p};
}

int pageForListRow(int row, bool expert)
{
    // Row r maps to page r+1. Row 4 gives 5. Row 5 gives 6 in expert mode, otherwise 0. Row 6
    // gives 0 even in expert mode, because page 7 is never shown.
    const int target = row + 1;
    if (row < 0 || !isShown(target, expert))
        return 0;
    return target;
}

std::vector<QString> listNames(bool expert)
{
    // Six names normally, seven in expert mode.
    std::vector<QString> names;
    for (int i = 0; i < kPageCount; ++i) {
        if (isShown(i, expert))
            names.push_back(QString::fromUtf8(kPages[static_cast<size_t>(i)].caption));
    }
    return names;
}

} // namespace PrefPages
