#include "print/printengine.h"

#include "core/conversions.h"
#include "print/printpicture.h"
#include "print/printplatform.h"

#include <QFileInfo>
#include <QPainter>
#include <QPen>

namespace {

const QString kMemoryMessage = QStringLiteral("メモリ不足のため、画像を開けません。");
const QString kMemoryExplanation = QStringLiteral("アプリケーションに割り当てるメモリを増やして下さい。(4)");

} // namespace

PrintEngine::PrintEngine(PrintPlatform& platform, PrintAlerts& alerts)
    : platform_(platform), alerts_(alerts)
{
}

void PrintEngine::PrintImage(const std::vector<PrintItem>& items, const Settings& settings)
{
    missing_.clear();
    failed_.clear();
    const std::unique_ptr<PrintRun> run = platform_.startRun();
    if (!run)
        return;
    // Later jobs go without the dialog only once one dialog was accepted;
    // they then reuse the printer settings chosen there.
    // After a failed job those settings did not print: the next picture asks
    // again, so the user can choose another printer or file.
    bool accepted = false;
    for (const PrintItem& item : items) {
        if (!item.selected)
            continue;
        const bool ask = !(settings.noDialogAfterFirst && accepted);
        const Outcome outcome = PrintImage2(item, settings, *run, ask);
        if (outcome == Outcome::Printed && ask)
            accepted = true;
        else if (outcome == Outcome::Failed)
            accepted = false;
    }
    if (!missing_.isEmpty()) {
        alerts_.caution(true, QStringLiteral("見つからない画像は印刷されませんでした。"),
                        missing_.join(QLatin1Char('\n')));
    }
    if (!failed_.isEmpty()) {
        alerts_.caution(true, QStringLiteral("印刷を完了できなかった画像があります。"),
                        failed_.join(QLatin1Char('\n')));
    }
}

PrintEngine::Outcome PrintEngine::PrintImage2(const PrintItem& item, const Settings& settings,
                                              PrintRun& run, bool ask)
{
    // The picture is ready before the job opens, so a picture that cannot be
    // printed never costs a blank sheet.
    const PrintPicture picture = PrintPicture::load(item.path);
    switch (picture.status) {
    case PrintPicture::Status::Ok:
        break;
    case PrintPicture::Status::Missing:
        missing_.append(item.fname.isEmpty() ? item.path : item.fname);
        return Outcome::Skipped;
    case PrintPicture::Status::OutOfMemory:
        alerts_.caution(false, kMemoryMessage, kMemoryExplanation);
        return Outcome::Skipped;
    case PrintPicture::Status::Unreadable:
        alerts_.caution(false, QStringLiteral("画像ファイル「%1」を開けません。").arg(item.fname),
                        QStringLiteral("ファイルが壊れているか、画像として読めない形式です。"));
        return Outcome::Skipped;
    }

    const QRect target = PrintPlacement::placedRect(
        settings.page, item.areaName, PrintPicture::turnedSize(picture.image.size(), item.rotate),
        settings.factor);
    const QImage prepared = PrintPicture::prepare(picture.image, item.rotate, target.size());
    if (prepared.isNull()) {
        alerts_.caution(false, kMemoryMessage, kMemoryExplanation);
        return Outcome::Skipped;
    }

    // Only the user's cancel goes unnamed: a job that could not start or
    // whose end failed printed nothing either.
    const OpenedJob opened =
        run.open(settings.setupText, settings.factor, ask, QFileInfo(item.path).fileName());
    if (!opened.job && opened.cancelled)
        return Outcome::Cancelled;
    if (opened.job && opened.job->painter()) {
        drawPage(*opened.job->painter(), prepared, item, settings);
        if (opened.job->finish())
            return Outcome::Printed;
    }
    failed_.append(item.fname.isEmpty() ? item.path : item.fname);
    return Outcome::Failed;
}

void PrintEngine::drawPage(QPainter& painter, const QImage& picture, const PrintItem& item,
                           const Settings& settings)
{
    const QRect target = PrintPlacement::placedRect(settings.page, item.areaName, picture.size(),
                                                    settings.factor);
    if (!target.isEmpty()) {
        // The printer draws nothing outside its printable area, and the
        // preview shows the picture so; the cut marks lie outside it.
        painter.save();
        painter.setClipRect(PrintPlacement::printableRectDots(settings.page, settings.factor));
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, picture, picture.rect());
        painter.restore();
    }
    if (settings.cutMarks)
        PrintImage2T(painter, settings);
}

void PrintEngine::PrintImage2T(QPainter& painter, const Settings& settings)
{
    // A stroke one dot wide that ends where the mark ends: with the default
    // square cap each mark runs half a dot further at both ends, and Qt's
    // PDF output (what CUPS gets too) writes an outline instead of a stroke.
    QPen pen(Globals::gClrItoC(settings.cutMarkColour & 0xFFFFFF), 1.0, Qt::SolidLine, Qt::FlatCap);
    painter.setPen(pen);
    const auto marks = PrintPlacement::cutMarks(settings.page, settings.factor, settings.cutMarkAdjust);
    for (const QLine& line : marks)
        painter.drawLine(line);
}
