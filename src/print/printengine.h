#pragma once
// The printing engine: every confirmed entry of the print list as a job of
// its own, fitted into its print area at the top-left corner of the
// printable area, with cut marks when asked for.

#include "print/printitem.h"
#include "print/printplacement.h"

#include <QStringList>

#include <array>
#include <vector>

class PrintAlerts;
class PrintPlatform;
class PrintRun;
class QPainter;
class QImage;

class PrintEngine {
public:
    struct Settings {
        QByteArray setupText;
        PrintPlacement::PageGeometry page;
        int factor = 5;
        bool cutMarks = false;
        qint64 cutMarkAdjust = 0;     // 0.1 mm, positive moves the marks down
        qint64 cutMarkColour = 0;     // R x 65536 + G x 256 + B
        bool noDialogAfterFirst = false;
    };

    PrintEngine(PrintPlatform& platform, PrintAlerts& alerts);

    // Prints every selected entry; a picture whose file has vanished is
    // skipped, and it and any picture whose job could not start or failed
    // at its end are named in a message at the end.
    void PrintImage(const std::vector<PrintItem>& items, const Settings& settings);

    // The picture, already turned, at (0, 0) in its fitted size, then the
    // cut marks.
    static void drawPage(QPainter& painter, const QImage& picture, const PrintItem& item,
                         const Settings& settings);
    static void PrintImage2T(QPainter& painter, const Settings& settings);

private:
    enum class Outcome { Printed, Cancelled, Skipped, Failed };
    Outcome PrintImage2(const PrintItem& item, const Settings& settings, PrintRun& run, bool ask);

    PrintPlatform& platform_;
    PrintAlerts& alerts_;
    QStringList missing_;
    QStringList failed_;   // jobs that could not start or whose end failed
};
