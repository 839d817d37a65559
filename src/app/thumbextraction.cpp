/*
 * Extracts the embedded thumbnails of a folder's pictures and writes them into a folder the user
 * picks. run calls collect to read every matching regular file through the Exif reader. Only when
 * some thumbnail was found does it ask for the destination and call writeAll. writeAll hands the
 * thumbnails to ThumbBatchWriter, which asks about replacements through askReplace, then reports
 * skipped originals and failures once each.
 */
#include "app/thumbextraction.h"

#include "app/cautionalert.h"
#include "core/picturetypes.h"
#include "core/thumbbatchwriter.h"
#include "core/thumbfiles.h"
#include "exif/exifgps.h"
#include "platform/standardfolders.h"

#include <QDir>
#include <algorithm>

bool ThumbExtraction::askReplace(QWidget* parent, const QString& name)
{
    // Returns true only when the caution dialog answers 2.
    return Globals::gCautionDlg(parent, 2, QStringLiteral("置き換える"),
                                QStringLiteral("スキップ"), QString(),
                                QStringLiteral("「%1」はすでに存在します。置き換えますか?").arg(name),
                                QStringLiteral("置き換えると、いまある内容は失われます。"))
        == 2;
}

QList<ExtractedThumb> ThumbExtraction::collect(const QString& folder,
                                              const PictureTypeMatcher& matcher, bool orientation)
{
    QList<ExtractedThumb> records;
    // One reader serves every file: fitem is set before each GetThumbNail, and ret and Thumbnail
    // are read straight after it.
    exifGPS reader;
    reader.Orientation = orientation;
    const QDir dir(folder);
    // Hidden and system files are listed too, in name order.
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& name : names) {
        const QString path = dir.filePath(name);
        if (!matcher.matches(name) || !Platform::isRegularFile(path))
            continue;
        reader.fitem = path;
        reader.GetThumbNail();
        // ifd1 needs both a successful read and a non-null image; otherwise pict stays empty.
        ExtractedThumb r{name, path, reader.ret && !reader.Thumbnail.isNull(), {}};
        if (r.ifd1)
            r.pict = reader.Thumbnail;
        records << r;
    }
    return records;
}

ExtractionResult ThumbExtraction::writeAll(const QList<ExtractedThumb>& records,
                                           const QString& dest, QWidget* parent)
{
    QList<const ExtractedThumb*> found;
    // found and fnames grow together, so index i names the same record in both. paths holds every
    // listed picture, including those without a thumbnail.
    QStringList fnames;
    QStringList paths;
    for (const ExtractedThumb& r : records) {
        paths << r.path;
        if (r.ifd1) {
            // These pointers point into records, which outlives the writer loop below.
            found << &r;
            fnames << r.fname;
        }
    }
    // The first argument is ignored; only the file name is shown to the user.
    const auto ask = [parent](const QString&, const QString& name) { return askReplace(parent, name); };
    // The pictures themselves are never replaced, whatever the answer.
    ThumbBatchWriter writer(dest, fnames, paths);
    for (qsizetype i = 0; i < found.size(); ++i)
        writer.write(i, found[i]->pict, ask);
    const ThumbBatchWriter::Result& w = writer.result();
    ExtractionResult result;
    result.written = w.written;
    result.skipped = w.skipped;
    result.failed = w.failed;
    result.originals = w.originals;
    // Skipping the originals is right, but a run that writes nothing must
    // not look like a success: say once how many and why.
    if (result.originals > 0)
        Globals::gCautionDlg1(
            parent, QStringLiteral("元の画像と同じ名前のサムネイルは書き出しませんでした。"),
            QStringLiteral("%1 個のサムネイルは、書き出し先にある元の画像を置き換えてしまうため"
                           "書き出しませんでした。別のフォルダを選んで下さい。")
                .arg(result.originals));
    if (result.failed > 0)
        Globals::gCautionDlg1(parent, QStringLiteral("サムネイルの書き出しに失敗しました。"),
                              QStringLiteral("%1 個のファイルを書き出せませんでした。")
                                  .arg(result.failed));
    return result;
}

ExtractionResult ThumbExtraction::run(const QString& folder, const PictureTypeMatcher& matcher,
                                      bool orientation, const FolderChooser& chooseFolder,
                                      QWidget* parent)
{
    const QList<ExtractedThumb> records = collect(folder, matcher, orientation);
    const bool any = std::any_of(records.begin(), records.end(),
                                 [](const ExtractedThumb& r) { return r.ifd1; });
    // With nothing found or no chooser, the default result is returned: asked false and nothing
    // written.
    if (!any || !chooseFolder)
        return {};
    const QString dest = chooseFolder();
    // A cancelled chooser gives asked true and all counts zero; failed keeps its default of 0.
    if (dest.isEmpty())
        return {true, 0, 0, 0};
    ExtractionResult result = writeAll(records, dest, parent);
    // writeAll's result starts with asked false, so it is set here.
    result.asked = true;
    return result;
}
