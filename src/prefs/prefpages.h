#pragma once
// The pages of the preferences dialog: their toolbar items, titles and
// heights, and the rules that map stored pages, toolbar items and rows of
// the page-name list onto pages. Pure data and functions; the dialog only
// follows them.

#include <QString>

#include <vector>

namespace PrefPages {

inline constexpr int kPageCount = 7;     // pages 0..6
inline constexpr int kExpertPage = 6;
inline constexpr int kContentWidth = 540;
inline constexpr int kDesignHeight = 350;

struct Page {
    const char* item;      // toolbar item name, "ToolItem1".."ToolItem7"
    const char* caption;   // the item's caption
    const char* title;     // window title while the page is shown
    int height;            // content height
};

// The page's row, or nullptr outside 0..6.
const Page* page(int number);

// Whether this run offers the page: 0..5 always, 6 in expert mode only.
bool isShown(int number, bool expert);

// The page a run opens on: the stored page when this run offers it,
// otherwise the first page.
int openingPage(qint64 stored, bool expert);

// The page shown by the toolbar item of that name; any other name gives 0.
int GetPageNo(const QString& itemName);

// The pages the window passes through when it opens on `page`: the next
// page first (so the window has a size to settle from), then `page`.
std::vector<int> openingSequence(int page);

// The page that a row of the page-name list shows: the page after the one
// the row names, wrapping to the first page where no such page is offered.
// No row (-1) gives the first page.
int pageForListRow(int row, bool expert);

// Captions of the page-name list's rows, the expert page last in expert mode.
std::vector<QString> listNames(bool expert);

} // namespace PrefPages
