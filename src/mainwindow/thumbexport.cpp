#include "mainwindow/thumbexport.h"

#include "app/cautionalert.h"
#include "browser/itempicture.h"
#include "core/filenames.h"
#include "core/globals.h"
#include "core/thumbfiles.h"
#include "exif/exifgps.h"
#include "mainwindow/exportalljob.h"

#include <QBuffer>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageWriter>
#include <algorithm>

namespace {

const QString kNotWritten = QStringLiteral("書き出しは行われません。");

bool isOriginal(const QString& path, const ItemList& items)
{
    return std::any_of(items.begin(), items.end(),
                       [&](const ItemRecord& r) { return ThumbFiles::sameFile(path, r.path); });
}

void refuseOriginal(QWidget* parent)
{
    Globals::gCautionDlg1(parent, QStringLiteral("元の画像ファイルには書き出せません。"),
                          kNotWritten);
}

void reportFailure(QWidget* parent)
{
    Globals::gCautionDlg1(parent, QStringLiteral("サムネイルの書き出しに失敗しました。"),
                          kNotWritten);
}

// The save dialog of the Exif form, refusing the grid's own pictures.
class GuardedAsker : public ThumbSaveAsker {
public:
    GuardedAsker(ThumbExportUi& ui, const ItemList& items, QWidget* parent)
        : ui_(ui), items_(items), parent_(parent) {}
    QString askSavePath(const QString& suggestedName, Kind kind) override
    {
        const QString path = ui_.askExifPath(suggestedName, kind);
        if (!path.isEmpty() && isOriginal(path, items_)) {
            refuseOriginal(parent_);
            return {};
        }
        return path;
    }

private:
    ThumbExportUi& ui_;
    const ItemList& items_;
    QWidget* parent_;
};

QByteArray encode(const QImage& picture, const QByteArray& format)
{
    if (format == "jpeg" || format == "jpg")
        return ThumbFiles::encodeJpeg(picture);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    return writer.write(picture) ? data : QByteArray();
}

// The dialog already asked before an existing file is replaced.
bool writeChosen(const QString& path, const QByteArray& data)
{
    if (data.isEmpty())
        return false;
    if (QFileInfo(path).exists() || QFileInfo(path).isSymLink())
        return ThumbFiles::replaceExisting(path, data);
    return ThumbFiles::writeNew(path, data) == ThumbFiles::WriteResult::Written;
}

} // namespace

void ThumbExport::ExportThumbNail(int mode, const ItemList& items, const SelectionState& selection)
{
    if (selection.flg == 1)
        ExportThumbNail2(items, selection.cidx, mode);
    else if (selection.flg == 2)
        ExportThumbNailSel(mode, items);
}

void ThumbExport::ExportThumbNailSel(int mode, const ItemList& items)
{
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].selected)
            ExportThumbNail2(items, static_cast<int>(i), mode);
    }
}

void ThumbExport::ExportThumbNail2(const ItemList& items, int idx, int mode)
{
    if (idx < 0 || idx >= static_cast<int>(items.size()) || mode < 0 || mode > 2)
        return;
    const ItemRecord& item = items[static_cast<size_t>(idx)];
    if (!item.ifd1) {
        Globals::gCautionDlg1(parent_,
                              QStringLiteral("画像ファイルにサムネイルが含まれていません。"),
                              kNotWritten);
        return;
    }
    if (mode == ExifForm)
        exportExifForm(items, item);
    else
        exportPicture(items, item, mode);
}

bool ThumbExport::confirmExifForm(const ItemRecord& item) const
{
    auto ask = [this](const QString& message, const QString& explanation) {
        return Globals::gCautionDlg(parent_, 2, QStringLiteral("実行"),
                                    QStringLiteral("キャンセル"), QString(), message, explanation)
            == 2;
    };
    if (item.rot != 0
        && !ask(QStringLiteral("回転画像はexif形式で書き出しできません。"),
                QStringLiteral("回転を無視して書き出す場合は実行を押します。")))
        return false;
    if (gPref[prefExifRotate] == 1 && item.rotate != 0
        && !ask(QStringLiteral("表示画像はexifの情報に従って回転していますが、"
                               "exif形式では回転なしで書き出されます。"),
                QStringLiteral("回転した状態で書き出したい場合は、別の形式を選択して下さい。"
                               "回転を無視して書き出す場合は実行を押します。")))
        return false;
    return true;
}

void ThumbExport::exportExifForm(const ItemList& items, const ItemRecord& item)
{
    if (!confirmExifForm(item))
        return;
    exifGPS reader;
    reader.fitem = item.path;
    GuardedAsker asker(ui_, items, parent_);
    reader.SaveThumbNail(asker);
    if (!reader.ret)
        reportFailure(parent_);
}

void ThumbExport::exportPicture(const ItemList& items, const ItemRecord& item, int mode)
{
    const QString suggested = ThumbFiles::exportName(item.fname);
    QString path = mode == Jpeg ? ui_.askJpegPath(suggested) : ui_.askPicturePath(suggested);
    if (path.isEmpty())
        return;
    QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
    if (mode == Jpeg || format.isEmpty()) {
        if (format.isEmpty())
            path += QStringLiteral(".jpg");
        format = "jpeg";
    }
    if (isOriginal(path, items)) {
        refuseOriginal(parent_);
        return;
    }
    if (!QImageWriter::supportedImageFormats().contains(format == "jpg" ? "jpeg" : format)
        || !writeChosen(path, encode(ItemPicture::render(item), format)))
        reportFailure(parent_);
}

std::unique_ptr<ExportAllJob> ThumbExport::ExportThumbNailAll(const ItemList& items)
{
    const QString folder = ui_.askFolder();
    if (folder.isEmpty())
        return nullptr;
    return std::make_unique<ExportAllJob>(items, folder);
}

void ThumbExport::reportFinished(const ExportAllResult& result, QWidget* parent)
{
    if (result.failed > 0)
        Globals::gCautionDlg1(parent, QStringLiteral("サムネイルの書き出しに失敗しました。"),
                              QStringLiteral("%1 個のファイルを書き出せませんでした。")
                                  .arg(result.failed));
}

QString DialogThumbExportUi::askExifPath(const QString& suggestedName, ThumbSaveAsker::Kind kind)
{
    const QString filter = kind == ThumbSaveAsker::Kind::Jpeg
        ? QStringLiteral("JPEG (*.jpg *.jpeg *.jpe)")
        : QStringLiteral("TIFF (*.tif *.tiff)");
    return QFileDialog::getSaveFileName(parent_, QString(), suggestedName, filter);
}

QString DialogThumbExportUi::askJpegPath(const QString& suggestedName)
{
    return QFileDialog::getSaveFileName(parent_, QString(), suggestedName,
                                        QStringLiteral("JPEG (*.jpg *.jpeg *.jpe)"));
}

QString DialogThumbExportUi::askPicturePath(const QString& suggestedName)
{
    QStringList filters;
    for (const QByteArray& f : QImageWriter::supportedImageFormats())
        filters << QStringLiteral("%1 (*.%2)").arg(QString::fromLatin1(f).toUpper(),
                                                   QString::fromLatin1(f));
    return QFileDialog::getSaveFileName(parent_, QString(), suggestedName,
                                        filters.join(QStringLiteral(";;")));
}

QString DialogThumbExportUi::askFolder()
{
    return QFileDialog::getExistingDirectory(parent_);
}
