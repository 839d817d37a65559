/*
 * Describes every control of the preferences window as a data record, which the dialog turns into
 * widgets. make() fills a record with its name, kind, page, rectangle, text and tab. right(),
 * small(), in() and on() each change one flag on a copy, so build() can write each control as a
 * single nested expression. build() pushes the records in creation order. controls() builds that
 * list once and keeps it, and find() looks records up in it by name.
 */
#include "prefs/prefdlglayout.h"

namespace PrefLayout {

namespace {

// Sets every field except rightAligned, red, pixelSize and on, which keep the struct's defaults
// (false, false, 12, false). The tab argument defaults to 1 here, not to the struct's 0, so each
// record that leaves out a tab gets 1. A null parent means the control sits on its page, or on the
// window for kNoPage.
Control make(const char* name, Kind kind, int page, QRect rect, const QString& text = {}, int tab = 1)
{
    Control c;
    c.name = name;
    c.kind = kind;
    c.page = page;
    c.parent = nullptr;
    c.rect = rect;
    c.text = text;
    c.tab = tab;
    return c;
}

// Each modifier takes the record by value and returns the changed copy, so calls nest around
// make(), e.g. on(in("GroupBox1", make(...))).
Control right(Control c)
{
    c.rightAligned = true;
    return c;
}

// 10 against the default 12; used for the multi-line notes on pages 3 and 4.
Control small(Control c)
{
    c.pixelSize = 10;
    return c;
}

// Stores the pointer, not a copy. The argument here is always a string literal, so it stays valid
// as long as the table does. The name must match a GroupBox record's name.
Control in(const char* groupBox, Control c)
{
    c.parent = groupBox;
    return c;
}

Control on(Control c)
{
    c.on = true;
    return c;
}

std::vector<Control> build()
{
    using K = Kind;
    // Shared caption of the four reset buttons on page 0 (PushButton5, 4, 8 and 7).
    const QString reset = QStringLiteral("初期値に戻す");
    std::vector<Control> v;
    // The page panel belongs to the window (kNoPage) and takes its rectangle from kPanelRect.
    v.push_back(make("PagePanel1", K::PagePanel, kNoPage, kPanelRect));
    // Page 0, colours: label, well and reset button per row.
    v.push_back(make("PushButton5", K::PushButton, 0, {308, 215, 90, 20}, reset));
    // Each colour row lines up the same way: label 83..233, well 238..273, button 308..398. The
    // well is 24 tall at y-2 and the label is 20 tall at y, so the well overhangs the label by 2
    // px above and below (213..237 against 215..235).
    v.push_back(make("Canvas3", K::ColourWell, 0, {238, 213, 35, 24}));
    // Right-aligned so the caption ends 5 px before the well at x 238.
    v.push_back(right(make("StaticText5", K::Label, 0, {83, 215, 150, 20}, QStringLiteral("フォルダ名の色："))));
    v.push_back(make("CheckBox2", K::CheckBox, 0, {83, 185, 280, 20},
                     QStringLiteral("サムネイルを含むフォルダの名前の色を変える")));
    v.push_back(make("PushButton4", K::PushButton, 0, {308, 105, 90, 20}, reset));
    v.push_back(make("Canvas2", K::ColourWell, 0, {238, 103, 35, 24}));
    v.push_back(right(make("StaticText17", K::Label, 0, {83, 105, 150, 20}, QStringLiteral("選択枠の色："))));
    v.push_back(right(make("StaticText16", K::Label, 0, {83, 65, 150, 20},
                           QStringLiteral("サムネイル画面の背景色："))));
    v.push_back(make("Canvas1", K::ColourWell, 0, {238, 63, 35, 24}));
    v.push_back(make("PushButton8", K::PushButton, 0, {308, 65, 90, 20}, reset));
    v.push_back(make("PushButton7", K::PushButton, 0, {308, 25, 90, 20}, reset));
    v.push_back(make("Canvas4", K::ColourWell, 0, {238, 23, 35, 24}));
    v.push_back(right(make("StaticText1", K::Label, 0, {83, 25, 150, 20},
                           QStringLiteral("リスト領域の背景色："))));
    // Pages 1, 5, 6, 2 (creation order interleaves them).
    v.push_back(make("CheckBox6", K::CheckBox, 1, {83, 65, 350, 20},
                     QStringLiteral("Exif情報があれば、サムネイルがなくても表示対象にする")));
    v.push_back(make("CheckBox3", K::CheckBox, 1, {83, 25, 320, 20},
                     QStringLiteral("Exif情報に画像の方向が含まれていれば、それに従う")));
    v.push_back(make("CheckBox1", K::CheckBox, 5, {83, 160, 280, 20},
                     QStringLiteral("警告ダイアログ表示時、ビープ音を鳴らす")));
    // Built as a variable because no helper sets red. It is 60 tall to hold the three lines split
    // by \n.
    Control warning = make("StaticText4", K::Label, 6, {138, 160, 250, 60},
                           QStringLiteral("警告：\nエキスパートモードは保守用のものです。\n本機能はサポート対象外です。"));
    warning.red = true;
    v.push_back(warning);
    v.push_back(make("CheckBox5", K::CheckBox, 6, {83, 130, 220, 20}, QStringLiteral("エキスパートモードを保持する")));
    v.push_back(make("CheckBox8", K::CheckBox, 2, {83, 25, 300, 20},
                     QStringLiteral("カメラを検出して、直ちにサムネイル表示する")));
    v.push_back(make("CheckBox9", K::CheckBox, 2, {83, 65, 300, 20},
                     QStringLiteral("終了時、カメラを取り出す（アンマウントする）")));
    v.push_back(make("CheckBox10", K::CheckBox, 1, {83, 145, 350, 20},
                     QStringLiteral("サムネイルと共に表示するファイル名に、拡張子を含める"), 35));
    // Page 3, print setup.
    v.push_back(make("Label1", K::Label, 3, {86, 25, 147, 20}, QStringLiteral("デフォルトの印刷エリア："), 0));
    // Level with its label: a pop-up here is drawn no taller than its text row.
    v.push_back(make("PopupMenu1", K::PopupMenu, 3, {238, 25, 100, 20}, {}, 1));
    v.push_back(make("CheckBox11", K::CheckBox, 3, {83, 155, 250, 20},
                     QStringLiteral("下余白値を強制変更可能にする"), 2));
    v.push_back(right(make("Label2", K::Label, 3, {138, 183, 68, 20}, QStringLiteral("下余白値："), 3)));
    v.push_back(make("Label3", K::Label, 3, {263, 183, 164, 20}, QStringLiteral("mm（0.1mm単位まで有効）"), 4));
    // The field is 22 tall at y 180, so it brackets the 20-tall labels at y 183. Its span 208..258
    // fits between Label2 (ends 206) and Label3 (starts 263).
    v.push_back(make("TextField1", K::TextField, 3, {208, 180, 50, 22}, {}, 5));
    // Page 4, print.
    v.push_back(make("CheckBox13", K::CheckBox, 4, {83, 195, 250, 20},
                     QStringLiteral("ページ設定の情報を保持する"), 0));
    v.push_back(make("CheckBox12", K::CheckBox, 4, {83, 105, 280, 20},
                     QStringLiteral("２枚目以降は印刷ダイアログを表示しない"), 1));
    // Child rectangles are in content coordinates like everything else, not relative to the box.
    // Both radio buttons (93..173 and 198..298 at y 52) lie inside the box's 83..343 by 27..82.
    v.push_back(make("GroupBox1", K::GroupBox, 4, {83, 27, 260, 55}, QStringLiteral("解像度"), 2));
    v.push_back(in("GroupBox1", make("RadioButton1", K::RadioButton, 4, {93, 52, 80, 20},
                                     QStringLiteral("72 DPI"), 0)));
    // Of the two resolution buttons, only this one is marked on in the layout.
    v.push_back(on(in("GroupBox1", make("RadioButton2", K::RadioButton, 4, {198, 52, 100, 20},
                                        QStringLiteral("360 DPI"), 1))));
    v.push_back(make("CheckBox14", K::CheckBox, 3, {83, 65, 250, 20}, QStringLiteral("印刷範囲枠を表示する"), 6));
    v.push_back(make("CheckBox15", K::CheckBox, 3, {83, 105, 354, 20},
                     QStringLiteral("用紙と画像の長手方向が不一致の場合、画像を90°回転する"), 7));
    // Page 6, expert: cut marks.
    v.push_back(make("CheckBox16", K::CheckBox, 6, {83, 25, 150, 20}, QStringLiteral("トンボを印刷する"), 2));
    // Indented 30 px (113 against 83), which places it under CheckBox16. Label4, TextField2 and
    // Label5 follow on the same indent.
    v.push_back(make("CheckBox17", K::CheckBox, 6, {113, 55, 150, 20}, QStringLiteral("トンボを細線にする"), 3));
    v.push_back(right(make("Label4", K::Label, 6, {113, 85, 130, 20}, QStringLiteral("トンボ位置の微調整："), 4)));
    v.push_back(make("TextField2", K::TextField, 6, {248, 82, 50, 22}, {}, 5));
    v.push_back(make("Label5", K::Label, 6, {308, 85, 50, 20}, QStringLiteral("mm"), 6));
    v.push_back(make("CheckBox18", K::CheckBox, 1, {83, 105, 350, 20},
                     QStringLiteral("Exif情報を持たない通常の画像も表示対象にする"), 36));
    v.push_back(make("Label6", K::Label, 3, {104, 127, 319, 20},
                     QStringLiteral("（サムネイルが回転されていれば、向きを継承します。）"), 8));
    // Four explicit lines at pixel size 10 fill a 62-tall box. Label8 gets 50 for three lines and
    // Label9 gets 32 for two.
    v.push_back(small(make("Label7", K::Label, 3, {88, 215, 375, 62},
                           QStringLiteral("本オプションを有効にしても、改ページのタイミングはあくまでプリンタの仕様\n"
                                          "により決定されます。\n"
                                          "用紙の下端を検出すると、印刷途中でも強制的に改ページされることがあります。\n"
                                          "どこまで印刷が可能であるかは、試し印刷をする等して実際にお確かめ下さい。"),
                           9)));
    v.push_back(small(make("Label8", K::Label, 4, {88, 135, 375, 50},
                           QStringLiteral("PDF出力したい場合や、用紙の種類や各種オプションを毎回ダイアログで指示\n"
                                          "しないとデフォルトの設定に戻ってしまうプリンタでは、チェックせずに、\n"
                                          "その都度、印刷ダイアログ上で指示して下さい。"),
                           3)));
    v.push_back(small(make("Label9", K::Label, 4, {88, 225, 375, 32},
                           QStringLiteral("複数のプリンタを使い分けたい場合は、誤作動の要因になりますので、チェック\n"
                                          "しないでください。"),
                           4)));
    // Page 5, other.
    v.push_back(make("GroupBox2", K::GroupBox, 5, {83, 25, 320, 120},
                     QStringLiteral("フォルダーリストに表示するボリューム"), 2));
    v.push_back(in("GroupBox2", make("RadioButton3", K::RadioButton, 5, {98, 50, 200, 20},
                                     QStringLiteral("システムとTime Machineを除外"), 0)));
    v.push_back(in("GroupBox2", make("RadioButton4", K::RadioButton, 5, {98, 80, 200, 20},
                                     QStringLiteral("システムを除外"), 1)));
    v.push_back(in("GroupBox2", make("RadioButton5", K::RadioButton, 5, {98, 110, 100, 20},
                                     QStringLiteral("全て"), 2)));
    // The window's own controls.
    v.push_back(make("ListBox1", K::ListBox, kNoPage, {-128, 0, 118, 300}, {}, 0));
    // These y values match the header constants with design height 350: separator 350-60=290,
    // buttons 350-40=310. Cancel spans 354..436 and save 446..516, leaving a 10 px gap between
    // them.
    v.push_back(make("PushButton1", K::PushButton, kNoPage, {354, 310, 82, 20}, QStringLiteral("キャンセル"), 2));
    v.push_back(make("PushButton2", K::PushButton, kNoPage, {446, 310, 70, 20}, QStringLiteral("保存"), 3));
    v.push_back(make("Separator1", K::Separator, kNoPage, {0, 290, 540, 4}, {}, 4));
    return v;
}

} // namespace

// The function-local static is built on first call and lives for the program. The pointers that
// find() returns into it therefore stay valid.
const std::vector<Control>& controls()
{
    static const std::vector<Control> all = build();
    return all;
}

// Linear, case-sensitive scan that returns the first record whose name matches, or nullptr when
// none does.
const Control* find(const QString& name)
{
    for (const Control& c : controls()) {
        if (name == QLatin1String(c.name))
            return &c;
    }
    return nullptr;
}

} // namespace PrefLayout
