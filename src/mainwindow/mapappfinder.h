#pragma once
// Finds an installed globe/map viewer application by its desktop entry and
// keeps its path in the string preferences. Launching it is not offered.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>

class CocoaToolBar;
class QWidget;

class MapAppFinder {
public:
    // Asks the user what to do when nothing was found; answers as the caution
    // alert does: 2 "OK", 1 "利用しない".
    using NotFoundAlert = std::function<int()>;
    using Relayout = std::function<void()>;

    MapAppFinder(QStringList applicationFolders, NotFoundAlert alert, Relayout relayout);

    // The caution alert "Google Earthが見つかりませんでした。" on parent, with
    // the buttons "OK" and "利用しない".
    static NotFoundAlert cautionAlert(QWidget* parent);

    // Looks in the stored path (gPrefS 41), the user-given one (gPrefS 40)
    // and the application folders; stores a new find in gPrefS 41.
    void GetGoogleEarth();

    // 2 for the professional edition, 1 for the others, 0 when the path is
    // not a desktop entry of a known edition.
    static int GetGoogleEarthChk(const QString& path);

    static void GetGoogleEarthIcon(const QString& /*path*/) {}
    // The entry's icon at exactly size x size pixels; a null image when the
    // icon has no picture of that size.
    static QImage GetGoogleEarthIcon2(const QString& path, int size);
    // Gives the remove-from-print-list item a globe, when it is on the toolbar.
    static void GetGoogleEarthIcon3(CocoaToolBar& toolbar);
    static void LaunchGEarth() {}
    static void LaunchGEarthPro() {}
    // The process's serial: two 32-bit halves, high then low, big-endian.
    static QByteArray GetCurrentProcess();

    // The entry names looked for in the application folders, in order.
    static const QStringList& entryNames();

private:
    QString resolveUserPath(const QString& given) const;
    bool tryStore(const QString& path);

    QStringList folders_;
    NotFoundAlert alert_;
    Relayout relayout_;
};
