/*
 * Checks the PrefPages lookups that the preferences window relies on: toolbar item names to page
 * numbers, the page a run opens on given the stored value and expert mode, the pages passed
 * through while opening, the hidden list's rows to pages, and each page's title and content
 * height. Every lookup given an unknown name, an out-of-range number or the expert page outside
 * expert mode answers page 0, while page() answers null outside 0 to 6.
 */
#include "prefs/prefpages.h"

#include <gtest/gtest.h>

using namespace PrefPages;

TEST(PrefPages, ItemNamesGiveTheirPageAndAnythingElseTheFirst)
{
    // Names are matched exactly and case-sensitively: "toolitem2", the empty name and ToolItem8
    // and ToolItem9, which have no page, all give 0.
    const std::pair<const char*, int> cases[] = {
        {"ToolItem1", 0}, {"ToolItem2", 1}, {"ToolItem4", 3}, {"ToolItem6", 5}, {"ToolItem7", 6},
        {"ToolItem8", 0}, {"ToolItem9", 0}, {"", 0},          {"toolitem2", 0},
    };
    for (const auto& [name, page] : cases)
        EXPECT_EQ(GetPageNo(QString::fromLatin1(name)), page) << name;
}

TEST(PrefPages, StoredPageOutsideWhatTheRunShowsOpensTheFirst)
{
    // stored, expert, opening page
    const std::tuple<qint64, bool, int> cases[] = {
        {0, false, 0}, {3, false, 3}, {5, false, 5}, {6, false, 0}, {6, true, 6},
        {7, true, 0},  {-1, true, 0}, {1LL << 40, false, 0},
    };
    // A stored value of 1 << 40 must not wrap round into a valid page number.
    for (const auto& [stored, expert, opening] : cases)
        EXPECT_EQ(openingPage(stored, expert), opening) << stored << " expert " << expert;
}

TEST(PrefPages, OpeningPassesThroughTheNextPage)
{
    // Opening first passes through the next page and then reaches the target; from 6 the next page
    // wraps to 0, and for 7 there is no sequence at all.
    EXPECT_EQ(openingSequence(0), (std::vector<int>{1, 0}));
    EXPECT_EQ(openingSequence(5), (std::vector<int>{6, 5}));
    EXPECT_EQ(openingSequence(6), (std::vector<int>{0, 6}));
    EXPECT_TRUE(openingSequence(7).empty());
}

TEST(PrefPages, ListRowsShowOnlyPagesThatExist)
{
    // row, expert, page
    const std::tuple<int, bool, int> cases[] = {
        {0, false, 1}, {4, false, 5}, {5, false, 0}, {5, true, 6}, {6, true, 0},
        {7, true, 0},  {-1, true, 0}, {6, false, 0},
    };
    // Row r shows page r + 1, so page 0 has no row; row 5 is the expert page only in expert mode,
    // and any other row gives 0.
    for (const auto& [row, expert, page] : cases)
        EXPECT_EQ(pageForListRow(row, expert), page) << row << " expert " << expert;
    EXPECT_EQ(listNames(false).size(), 6u);
    EXPECT_EQ(listNames(true).back(), QStringLiteral("エキスパート"));
}

TEST(PrefPages, TitlesAndHeights)
{
    const std::tuple<int, const char*, int> cases[] = {
        {0, "環境設定カラー", 310},        {1, "環境設定サムネイル", 240}, {2, "環境設定カメラ", 160},
        {3, "環境設定印刷セットアップ", 350}, {4, "環境設定プリント", 330},  {5, "環境設定その他", 265},
        {6, "環境設定エキスパート", 290},
    };
    for (const auto& [number, title, height] : cases) {
        ASSERT_NE(page(number), nullptr);
        EXPECT_EQ(QString::fromUtf8(page(number)->title), QString::fromUtf8(title));
        EXPECT_EQ(page(number)->height, height);
    }
    EXPECT_EQ(page(7), nullptr);
    EXPECT_EQ(page(-1), nullptr);
}
