/*
 * Writes a thumbnail per chosen item, either through the Exif reader in its stored form or as a
 * rendered picture encoded in the format the file name picks. Every path the user chooses is first
 * checked against the paths of all items in the grid, and a match is refused with an alert.
 * Whole-grid exports only ask for a folder and hand back an ExportAllJob; reportFinished later
 * summarises its result. Every failure ends in a caution alert whose explanation closes with
 * kNotWritten.
 */
#include "mainwindow/thumbexport.h"

#include "app/cautionalert.h"
#include "app/thumbextraction.h"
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

namespace {

// The explanation every failure alert ends with.
const QString kNotWritten = QStringLiteral("書き出しは行われません。");

// The set of every item's path, used to refuse writing over a picture shown in the grid.
ThumbFiles::Originals originalsOf(const ItemList& items)
{
    QStringList paths;
    for (const ItemRecord& r : items)
        paths << r.path;
    return ThumbFiles::Originals(paths);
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

// A chosen file that could not be written (a full disk, a link): named, so
// that the user knows which one; an earlier file of that name is kept whole.
void reportNotWritten(QWidget* parent, const QString& path)
{
    Globals::gCautionDlg1(parent, QStringLiteral("サムネイルの書き出しに失敗しました。"),
                          QStringLiteral("「%1」を書き込めませんでした。").arg(QFileInfo(path).fileName())
                              + kNotWritten);
}

// The save dialog of the Exif form, refusing the grid's own pictures.
class GuardedAsker : public ThumbSaveAsker {
public:
    GuardedAsker(ThumbExportUi& ui, const ItemList& items, QWidget* parent)
        : ui_(ui), originals_(originalsOf(items)), parent_(parent) {}
    // A refused path comes back empty and leaves chosen_ as it was, so the reader writes nothing.
    QString askSavePath(const QString& suggestedName, Kind kind) override
    {
        const QString path = ui_.askExifPath(suggestedName, kind);
        if (!path.isEmpty() && originals_.contains(path)) {
            refuseOriginal(parent_);
            return {};
        }
        // Also records a cancel, which sets chosen_ to the empty path.
        chosen_ = path;
        return path;
    }
    // The file the user chose; empty when none was.
    const QString& chosen() const { return chosen_; }

private:
    ThumbExportUi& ui_;
    const ThumbFiles::Originals originals_;
    QWidget* parent_;
    QString chosen_;
};

QByteArray encode(const QImage& picture, const QByteArray& format)
{
    // Both JPEG spellings use the shared JPEG encoder; any other format goes through QImageWriter
    // into memory.
    if (format == "jpeg" || format == "jpg")
        return ThumbFiles::encodeJpeg(picture);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    // An empty result means the encoding failed, which writeChosen treats as not written.
    return writer.write(picture) ? data : QByteArray();
}

// The dialog already asked before an existing file is replaced.
bool writeChosen(const QString& path, const QByteArray& data)
{
    if (data.isEmpty())
        return false;
    // isSymLink catches a dangling link, for which exists() is false because it follows the link.
    if (QFileInfo(path).exists() || QFileInfo(path).isSymLink())
        return ThumbFiles::replaceExisting(path, data);
    // A new file only counts when writeNew reports it Written.
    return ThumbFiles::writeNew(path, data) == ThumbFiles::WriteResult::Written;
}

// A save dialog that adds ".jpg" itself to a name typed without one, so that
// its own question about replacing a file sees the name that is written.
QString askSave(QWidget* parent, const QString& suggestedName, const QStringList& filters,
                const QString& suffix)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(filters);
    // With the default suffix the dialog adds ".jpg" to a bare name before its own overwrite
    // question.
    dialog.setDefaultSuffix(suffix);
    dialog.selectFile(suggestedName);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

} // namespace

void ThumbExport::ExportThumbNail(int mode, const ItemList& items, const SelectionState& selection)
{
    // flg 1 exports the current item, flg 2 every selected one; any other value exports nothing.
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
    // An index outside items or a mode other than 0, 1 or 2 is ignored without an alert.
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
        // The first button is 実行; only an answer of 2 lets the export go on.
        return Globals::gCautionDlg(parent_, 2, QStringLiteral("実行"),
                                    QStringLiteral("キャンセル"), QString(), message, explanation)
            == 2;
    };
    // A rotation set in the grid cannot be kept in Exif form, so the user must agree to lose it.
    if (item.rot != 0
        && !ask(QStringLiteral("回転画像はexif形式で書き出しできません。"),
                QStringLiteral("回転を無視して書き出す場合は実行を押します。")))
        return false;
    // With prefExifRotate 1 the shown picture follows the Exif rotation, which the Exif form
    // drops; this is the second confirmation.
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
    // A nonzero ret ends quietly; otherwise the alert names the chosen file when there is one.
    if (reader.ret)
        return;
    if (asker.chosen().isEmpty())
        reportFailure(parent_);
    else
        reportNotWritten(parent_, asker.chosen());
}

void ThumbExport::exportPicture(const ItemList& items, const ItemRecord& item, int mode)
{
    const QString suggested = ThumbFiles::exportName(item.fname);
    QString path = mode == Jpeg ? ui_.askJpegPath(suggested) : ui_.askPicturePath(suggested);
    if (path.isEmpty())
        return;
    // The format is the lowercased extension: "photo.PNG" gives "png", and a bare "photo" gives an
    // empty one.
    QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
    const bool suffixAdded = format.isEmpty();
    // Example: "photo" becomes "photo.jpg" written as JPEG, for an answer that came back without a
    // suffix.
    if (suffixAdded)
        path += QStringLiteral(".jpg");
    // The JPEG command writes JPEG whatever extension was typed, such as ".jpe".
    if (mode == Jpeg || suffixAdded)
        format = "jpeg";
    const ThumbFiles::Originals originals = originalsOf(items);
    // The check runs after the suffix is added so it sees the name that will be written.
    if (originals.contains(path)) {
        refuseOriginal(parent_);
        return;
    }
    // The dialog asked about the name without ".jpg", if at all. On a card
    // that name may reach a file listed under another spelling: named so.
    const QFileInfo target(path);
    if (suffixAdded && (target.exists() || target.isSymLink())
        && !ThumbExtraction::askReplace(parent_, originals.listedName(path)))
        return;
    // "jpg" is looked up as "jpeg"; an extension Qt cannot write, such as ".xyz", gets the general
    // failure alert before anything is encoded.
    if (!QImageWriter::supportedImageFormats().contains(format == "jpg" ? "jpeg" : format))
        reportFailure(parent_);
    else if (!writeChosen(path, encode(ItemPicture::render(item), format)))
        reportNotWritten(parent_, path);
}

std::unique_ptr<ExportAllJob> ThumbExport::ExportThumbNailAll(const ItemList& items)
{
    const QString folder = ui_.askFolder();
    // A cancelled folder dialog starts no job.
    if (folder.isEmpty())
        return nullptr;
    return std::make_unique<ExportAllJob>(items, folder);
}

void ThumbExport::reportFinished(const ExportAllResult& result, QWidget* parent)
{
    // A run that finds every name taken writes nothing: say so, and why.
    if (result.skipped > 0)
        Globals::gCautionDlg1(
            parent, QStringLiteral("同じ名前のファイルがあるサムネイルは書き出しませんでした。"),
            QStringLiteral("%1 個のサムネイルは、書き出し先に同じ名前のファイルがあるため"
                           "書き出しませんでした。いまあるファイルはそのまま残ります。")
                .arg(result.skipped));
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
    // The Exif dialog offers only the filter for the kind the reader asks for, and sets no default
    // suffix.
    return QFileDialog::getSaveFileName(parent_, QString(), suggestedName, filter);
}

QString DialogThumbExportUi::askJpegPath(const QString& suggestedName)
{
    return askSave(parent_, suggestedName, {QStringLiteral("JPEG (*.jpg *.jpeg *.jpe)")},
                   QStringLiteral("jpg"));
}

QString DialogThumbExportUi::askPicturePath(const QString& suggestedName)
{
    QStringList filters;
    // One filter per writable format, such as "PNG (*.png)".
    for (const QByteArray& f : QImageWriter::supportedImageFormats())
        filters << QStringLiteral("%1 (*.%2)").arg(QString::fromLatin1(f).toUpper(),
                                                   QString::fromLatin1(f));
    return askSave(parent_, suggestedName, filters, QStringLiteral("jpg"));
}

QString DialogThumbExportUi::askFolder()
{
    return QFileDialog::getExistingDirectory(parent_);
}
