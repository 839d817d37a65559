#pragma once
// The Exif information window: the file's name above four tabbed page
// lists (summary, main image, Exif sub-directory, GPS), a note on what the
// data covers, and "閉じる". Fixed in size, modal on the main window, made
// anew for every request and filled once before it shows.
//
// "コピー" (Ctrl+C) copies the selected rows of all four lists, page by page,
// one "label:value" line each; "すべてを選択" (Ctrl+A) selects every row of
// every list. Both are in each list's context menu.

#include "exif/exiftabs.h"

#include <QDialog>

#include <array>
#include <functional>

class ExifTabList;
class QAction;
class QLabel;
class QPushButton;
class QTabWidget;

class ExifInfoGPS : public QDialog {
    Q_OBJECT
public:
    explicit ExifInfoGPS(QWidget* parent = nullptr);

    QPushButton* PushButton1() const { return closeButton_; }
    QTabWidget* TabPanel1() const { return tabs_; }
    ExifTabList* ListBox1() const { return lists_[0]; }
    ExifTabList* ListBox2() const { return lists_[1]; }
    ExifTabList* ListBox3() const { return lists_[2]; }
    ExifTabList* ListBox4() const { return lists_[3]; }
    ExifTabList* list(int page) const { return lists_[size_t(page)]; }
    QLabel* StaticText1() const { return note_; }
    QLabel* StaticText2() const { return fileName_; }
    QAction* copyAction() const { return copy_; }
    QAction* selectAllAction() const { return selectAll_; }

    // The file's name, shown as plain text (shortened in the middle when it
    // is wider than the window, the whole name in the tool tip).
    void setFileName(const QString& name);
    // The four pages' rows, in page order.
    void setPages(const std::array<ExifTabs::Page, 4>& pages);

    // The copy text of the four lists; empty when no row is selected.
    QString copyText() const;
    // Puts copyText() on the clipboard unless it is empty.
    void CopyString();
    void SelectAllList();
    void PushButton1_Action();

    // Shows the window modally and returns when it is closed. Tests replace
    // this to look at the filled window without blocking; nullptr restores
    // the modal loop.
    using ModalRunner = std::function<void(ExifInfoGPS&)>;
    static void setModalRunner(ModalRunner runner);
    void ShowModal();

private:
    void buildActions();

    QLabel* fileName_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    std::array<ExifTabList*, 4> lists_{};
    QLabel* note_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    QAction* copy_ = nullptr;
    QAction* selectAll_ = nullptr;
};
